"""Checks of the values given for quantities: each must be a real number, and
a refusal names the quantity and what it must be."""

import numbers

import numpy as np

from ._errors import InputError, TableSizeError

# The threads the commands take at most (their --jobs); None means every core.
MAX_JOBS = 1024

# The largest count or seed the library takes: its std::size_t and uint64.
LARGEST_WHOLE = 2**64 - 1

# The pins or runs a task holds at most, as the command's --chunk takes them.
MAX_CHUNK = 2**30

# numpy kinds of real numbers: integers, unsigned integers, floats.
_REAL_KINDS = "iuf"
# Other numpy kinds, in words.
_KIND_WORDS = {"b": "bools", "c": "complex numbers", "M": "dates", "m": "time spans",
               "U": "strings", "S": "bytes", "V": "records"}


def _what(value):
    text = repr(value)
    if len(text) > 40:
        text = text[:37] + "..."
    return f"{text} ({type(value).__name__})"


def real_number(name, value):
    """`value` as a float; TypeError for anything but a real number (a bool,
    a string, a complex number, a date, None ...), InputError for an integer
    beyond the range of a float."""
    if isinstance(value, np.ndarray) and value.ndim == 0 and not np.ma.isMaskedArray(value):
        value = value[()]
    if isinstance(value, (bool, np.bool_)) or not isinstance(value, numbers.Real):
        raise TypeError(f"{name} must be a real number, not {_what(value)}")
    try:
        return float(value)
    except OverflowError:
        raise InputError(f"{name} must be a real number within the range of a float "
                         f"(about 1.8e308), not an integer of {int(value).bit_length()} bits",
                         name) from None


def real_values(name, values):
    """The values of a quantity as a one-dimensional float64 array (one value
    for a number), each a real number as for real_number; a masked array is
    refused, as its masked values have no number to take."""
    if np.ma.isMaskedArray(values):
        raise TypeError(f"{name} must be real numbers, not a masked array "
                        "(fill or drop its masked values first)")
    array = np.atleast_1d(np.asarray(values))
    if array.ndim != 1:
        raise ValueError(f"the values of {name} must be one-dimensional")
    if array.dtype.kind in _REAL_KINDS:
        return array.astype(np.float64, copy=False)
    if array.dtype.kind != "O":
        raise TypeError(f"{name} must be real numbers, not "
                        f"{_KIND_WORDS.get(array.dtype.kind, array.dtype)}")
    return np.array([real_number(name, value) for value in array], dtype=np.float64)


def jobs_count(jobs):
    """The threads to use as the library takes them: 0 for every core (None)."""
    if jobs is None:
        return 0
    what = (f"jobs must be a whole number from 1 to {MAX_JOBS} (None: every core), "
            f"not {_what(jobs)}")
    if isinstance(jobs, (bool, np.bool_)) or not isinstance(jobs, numbers.Integral):
        raise TypeError(what)
    if not 1 <= jobs <= MAX_JOBS:
        raise InputError(what, "jobs")
    return int(jobs)


def whole_number(name, value, *, count):
    """`value` as an int from 0 to LARGEST_WHOLE: TypeError for anything but
    a real number (a bool included), InputError for a negative or fractional
    one; beyond LARGEST_WHOLE, TableSizeError for a `count` (samples, rows)
    and InputError for a seed."""
    number = real_number(name, value)
    what = f"{name} must be a whole number from 0 to {LARGEST_WHOLE}, not {_what(value)}"
    if not number.is_integer() or number < 0:
        raise InputError(what, name)
    whole = int(value)
    if whole > LARGEST_WHOLE:
        if count:
            raise TableSizeError(f"{name} of {whole} are more than {LARGEST_WHOLE}, "
                                 "the most this computer can count")
        raise InputError(what, name)
    return whole


def count_from_one(name, value, largest):
    """`value` as an int from 1 to `largest`: TypeError for anything but a
    real number (a bool included), InputError for a fraction, NaN, an
    infinity or a number out of the range."""
    number = real_number(name, value)
    if not (number.is_integer() and 1 <= number <= largest):
        raise InputError(f"{name} must be a whole number from 1 to {largest}, "
                         f"not {_what(value)}", name)
    return int(number)
