"""Result: the quantities of a solved case, grouped as the report groups them."""

from collections.abc import Mapping
import dataclasses
from typing import Optional

from ._case import Case
from ._quantities import MODEL_NAMES


class Block(Mapping):
    """The values of one block of the report by their report names, read as
    attributes (``block.TO``) or as a mapping (``block["TO"]``)."""

    __slots__ = ("_name", "_values")

    def __init__(self, name, values):
        object.__setattr__(self, "_name", name)
        object.__setattr__(self, "_values", dict(values))

    def __getattr__(self, key):
        # Report names never begin with "_": what does is looked for by
        # Python itself (copy and pickle look for __deepcopy__ ...).
        if key.startswith("_"):
            raise AttributeError(key)
        try:
            return self._values[key]
        except KeyError:
            raise AttributeError(f"{self._name} has no {key}") from None

    def __setattr__(self, key, value):
        raise AttributeError(f"{self._name} values cannot be changed")

    def __reduce__(self):
        return type(self), (self._name, self._values)

    def __getitem__(self, key):
        return self._values[key]

    def __iter__(self):
        return iter(self._values)

    def __len__(self):
        return len(self._values)

    def __dir__(self):
        return [*super().__dir__(), *self._values]

    def __repr__(self):
        values = ", ".join(f"{key}={value!r}" for key, value in self._values.items())
        return f"{self._name}({values})"


@dataclasses.dataclass(frozen=True)
class Result:
    """The results of one case in `units`: ``cladding`` (TCO, TCI), ``dean``,
    ``ross_stoute`` and ``weisman_mcdonald`` (None for a closed gap), each with
    its pellet temperatures and gap quantities, and the case's ``warnings``."""

    case: Case  # the case solved, in the model's units
    units: str
    cladding: Block
    dean: Block
    ross_stoute: Block
    weisman_mcdonald: Optional[Block]
    warnings: list

    def models(self):
        """The blocks of the gap models the case has, by model name, in report order."""
        blocks = {name: getattr(self, name) for name in MODEL_NAMES}
        return {name: block for name, block in blocks.items() if block is not None}

    def to_dict(self):
        """The case and its results as plain values, keyed as the JSON of the
        rodheat commands keys them."""
        blocks = {name: None if getattr(self, name) is None else dict(getattr(self, name))
                  for name in MODEL_NAMES}
        return {
            "title": self.case.title,
            "units": self.units,
            "inputs": self.case.inputs(self.units),
            "physics": {"interior": self.case.interior, "radiation": self.case.radiation},
            "cladding": dict(self.cladding),
            **blocks,
            "warnings": list(self.warnings),
        }
