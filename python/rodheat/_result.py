"""Result: the quantities of a solved case, grouped as the report groups them."""

from collections.abc import Mapping
import dataclasses
from typing import Optional

from . import _core
from ._case import Case
from ._quantities import FUEL_NAMES, MODEL_NAMES, physics_choice


class Block(Mapping):
    """The values of one block of the report by their report names, read as
    attributes (``block.TO``) or as a mapping (``block["TO"]``). A gap model's
    block also has, as attributes only, the pellet temperatures every physics
    set adds: ``TAVG``, ``TEFF``, ``MARGIN`` and ``profile`` (a DataFrame of
    r_over_R and T with the integral interior, None otherwise)."""

    __slots__ = ("_name", "_values", "_extras")

    def __init__(self, name, values, extras=None):
        object.__setattr__(self, "_name", name)
        object.__setattr__(self, "_values", dict(values))
        object.__setattr__(self, "_extras", dict(extras or {}))

    def __getattr__(self, key):
        # Report names never begin with "_": what does is looked for by
        # Python itself (copy and pickle look for __deepcopy__ ...).
        if key.startswith("_"):
            raise AttributeError(key)
        for values in (self._values, self._extras):
            if key in values:
                return values[key]
        raise AttributeError(f"{self._name} has no {key}")

    def __setattr__(self, key, value):
        raise AttributeError(f"{self._name} values cannot be changed")

    def __reduce__(self):
        return type(self), (self._name, self._values, self._extras)

    def __getitem__(self, key):
        return self._values[key]

    def __iter__(self):
        return iter(self._values)

    def __len__(self):
        return len(self._values)

    def __dir__(self):
        return [*super().__dir__(), *self._values, *self._extras]

    def __repr__(self):
        values = ", ".join(f"{key}={value!r}" for key, value in self._values.items())
        return f"{self._name}({values})"


@dataclasses.dataclass(frozen=True)
class Result:
    """The results of one case in `units`: ``cladding`` (TCO, TCI), ``dean``,
    ``ross_stoute`` and ``weisman_mcdonald`` (None for a closed gap), and
    ``gapcon`` (None unless the case asks for every gap model, gap_models
    "all"), each with its pellet temperatures and gap quantities, the case's
    ``warnings`` and ``TMELT``, the melting point at the case's burnup and
    gadolinia."""

    case: Case  # the case solved, in the model's units
    units: str
    cladding: Block
    dean: Block
    ross_stoute: Block
    weisman_mcdonald: Optional[Block]
    gapcon: Optional[Block]
    warnings: list
    TMELT: float

    def models(self):
        """The blocks of the gap models the case has, by model name, in report order."""
        blocks = {name: getattr(self, name) for name in MODEL_NAMES}
        return {name: block for name, block in blocks.items() if block is not None}

    def to_dict(self):
        """The case and its results as plain values, keyed as the JSON of the
        rodheat commands keys them."""
        fuel = self.case.uses_fuel_physics()
        # The gapcon block, as in the JSON, only for a case that asks for it.
        shown = [name for name in MODEL_NAMES if name != "gapcon" or _core.has_model_row(
            self.case.values(), physics_choice(self.case), name)]
        blocks = {name: None if getattr(self, name) is None
                  else self._block_dict(getattr(self, name), fuel) for name in shown}
        return {
            "title": self.case.title,
            "units": self.units,
            "inputs": self.case.inputs(self.units),
            "physics": self.case.physics(),
            **({"TMELT": self.TMELT} if fuel else {}),
            "cladding": dict(self.cladding),
            **blocks,
            "warnings": list(self.warnings),
        }

    @staticmethod
    def _block_dict(block, fuel):
        """A gap model's values, with its pellet temperatures and profile (as
        the JSON has it) when the case uses the opt-in fuel physics."""
        values = dict(block)
        if fuel:
            values.update({name: getattr(block, name) for name in FUEL_NAMES[1:]})
            if block.profile is not None:
                values["profile"] = {column: list(block.profile[column])
                                     for column in ("r_over_R", "T")}
        return values
