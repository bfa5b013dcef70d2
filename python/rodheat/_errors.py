"""Exceptions and warning categories of the package."""


class RodheatError(Exception):
    """Base class of the package's errors."""


class InputError(RodheatError, ValueError):
    """An input no rod can have; ``quantity`` names it (``"DPEL"``)."""

    def __init__(self, message, quantity):
        super().__init__(message)
        self.quantity = quantity

    def __reduce__(self):
        return type(self), (str(self), self.quantity)


class ModelError(RodheatError, ArithmeticError):
    """An arithmetic fault that ended the case: ``number`` (6101, 6103, 6104,
    6201 ...) and ``text`` as the classic error report gives them."""

    def __init__(self, message, number, text):
        super().__init__(message)
        self.number = number
        self.text = text

    def __reduce__(self):
        return type(self), (str(self), self.number, self.text)


class CaseFileError(RodheatError, ValueError):
    """A case file that cannot be read; the message names the file and, where
    it applies, the line and the key."""


class TableSizeError(RodheatError, MemoryError):
    """A table of cases larger than the memory there is for it."""


class RodheatWarning(UserWarning):
    """Base class of the package's warnings."""


class ConvergenceWarning(RodheatWarning):
    """A loop of the model ended at its pass limit."""


class MeltingWarning(RodheatWarning):
    """A centre temperature at or above the UO2 melting point."""


class WideGapWarning(RodheatWarning):
    """GAP larger than the geometric gap the rod leaves."""


class UnusualInputWarning(RodheatWarning):
    """An input outside the usual range of its quantity: check its units."""


class SaturationWarning(RodheatWarning):
    """The coolant of a rod reaches its saturation temperature TSAT."""


class ValidityWarning(RodheatWarning):
    """An opt-in input beyond the range where its correlation is qualified."""


class UnusedInputWarning(RodheatWarning):
    """BURNUP, GADOLINIA or DENSITY given, but the fuel conductivity in use
    (classic: fresh fuel) ignores it; choose ``fuel_conductivity="nfi"``."""


class AbsentOutputWarning(RodheatWarning):
    """An output of a study that a gap model or a closed gap does not have
    (``HGAPM3`` under Dean, ``TSW`` for a closed gap): left out of the study."""


class CaseErrorWarning(RodheatWarning):
    """Cases of a sweep or ``solve_many`` failed; their rows carry the error."""


# The warning kinds of the library, by their names there.
WARNING_CATEGORIES = {
    "non_convergence": ConvergenceWarning,
    "melting": MeltingWarning,
    "wide_gap": WideGapWarning,
    "unusual_input": UnusualInputWarning,
    "outside_validity": ValidityWarning,
    "unused_input": UnusedInputWarning,
    "absent_output": AbsentOutputWarning,
}


def raise_case_error(error):
    """Raises the error of a case as the library reported it:
    (number, quantity, text, line), number 0 for an impossible input."""
    number, quantity, text, line = error
    if number == 0:
        raise InputError(line, quantity)
    raise ModelError(line, number, text)
