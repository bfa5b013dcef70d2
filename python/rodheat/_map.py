"""Pin maps: an assembly or a core at once, from grids of inputs, into an
xarray Dataset; on every local core, or as tasks on a Dask cluster."""

import dataclasses
import warnings

import numpy as np
import xarray as xr

from . import _core
from ._case import Case
from ._cluster import run_chunks
from ._errors import WARNING_CATEGORIES, CaseErrorWarning, raise_case_error
from ._quantities import FUEL_NAMES, HOT_GAP_NAMES, PHYSICS_NAMES, RESULT_NAMES, input_index
from ._quantities import physics_choice, unit_system
from ._rod import ROD_NAMES, _ROD_KINDS, _shape_arguments
from ._values import MAX_CHUNK, count_from_one, jobs_count, real_number

# Every output column of a gap model's row, as the library numbers them.
_OUTPUT_NAMES = (*RESULT_NAMES, *FUEL_NAMES, *HOT_GAP_NAMES)
# The outputs of a map unless chosen: the cladding, the pellet surface and
# the gap, the centre, and the pellet temperatures for feedback and margin.
DEFAULT_MAP_OUTPUTS = ("TCO", "TCI", "TS", "HGAP", "TO", "TAVG", "TEFF", "MARGIN")
# ... and, for pins entered as fabricated, the gap at power and whether it closed.
AS_FABRICATED_MAP_OUTPUTS = ("GAP_HOT", "GAP_CLOSED")
# The slices a chunk holds unless chosen: a few megabytes of results, a task
# of about a second on one core.
_CHUNK_SLICES = 16384
_DIMS = ("row", "column", "node")
# The Dataset's own names beside the outputs, which no dimension or
# coordinate of the grids may take.
_DATASET_NAMES = ("model", "QLIN", "TBULK", "z", "TOUTLET", "fuel", "error")


@dataclasses.dataclass(frozen=True)
class _MapRequest:
    """What every chunk of a map shares; it crosses to a cluster's workers."""

    case: Case
    rod: tuple
    shape: str
    table: tuple
    burnup_follows_power: bool
    nodes: int
    grids: tuple  # (rod quantity, position) of each grid, in order
    outputs: tuple  # positions of the output columns
    units: str
    jobs: int


def _chunk_arguments(request, arrays):
    """The library's arguments for a chunk of pins: each grid's values for
    the chunk's pins, in the order of request.grids."""
    grids = [(rod, position, values) for (rod, position), values in zip(request.grids, arrays)]
    return (request.case.values(), physics_choice(request.case), list(request.rod),
            request.shape, list(request.table), request.burnup_follows_power, request.nodes,
            grids, list(request.outputs), unit_system(request.units), request.jobs)


def _solve_chunk(request, arrays):
    """The library's solve of one chunk of pins. A task of its own on a
    cluster."""
    return _core.solve_map(*_chunk_arguments(request, arrays))


def _map_problem(request, arrays):
    """The library's check of the map, before anything is allocated: its
    first pin (none for a map without pins) stands for every pin, as the
    check looks at the grids' quantities and shapes, the base rod and the
    base case, never at a pin's values."""
    problem = _core.map_problem(*_chunk_arguments(request, [a[:1] for a in arrays]))
    if problem is not None:
        raise_case_error(problem)


def _map_layout(request, arrays):
    """(models, options, hot_gap) of the map, as _map_problem's first pin
    stands for it: the names of its gap models, how many physics options
    its Dataset names and how many outputs of HOT_GAP_NAMES its pins have."""
    return _core.map_layout(*_chunk_arguments(request, [a[:1] for a in arrays]))


def _output_names(outputs, base):
    """The outputs chosen, each an output of some map; those of
    DEFAULT_MAP_OUTPUTS unless chosen, and for pins entered as fabricated
    AS_FABRICATED_MAP_OUTPUTS too."""
    if outputs is None:
        as_fabricated = base.gap_state == "as-fabricated"
        return DEFAULT_MAP_OUTPUTS + (AS_FABRICATED_MAP_OUTPUTS if as_fabricated else ())
    names = (outputs,) if isinstance(outputs, str) else tuple(outputs)
    for name in names:
        if name not in _OUTPUT_NAMES:
            raise ValueError(f"{name!r} is not an output; choose among {', '.join(_OUTPUT_NAMES)}")
    return names


def _check_outputs_shown(names, hot_gap):
    """ValueError for an output of the hot gap that the map's pins do not
    have: the first `hot_gap` of HOT_GAP_NAMES are theirs."""
    for name in names:
        if name in HOT_GAP_NAMES[hot_gap:]:
            raise ValueError(f"{name!r} is an output of pins entered as fabricated, which this "
                             "map's are not: give gap_state=\"as-fabricated\" (or "
                             "physics=\"best-estimate\") and the cold GAP")


def _is_grid(value):
    return isinstance(value, (np.ndarray, xr.DataArray, list, tuple))


def _shown_labels(index):
    """The first few labels of an index, for a message."""
    labels = [str(label) for label in index[:4]]
    return "[" + ", ".join(labels) + (", ...]" if len(index) > 4 else "]")


def _by_label(name, array, labels):
    """`array` with the labels of each dimension in the order of `labels`
    (the first given along it); ValueError when it has other labels."""
    for dim, first in labels.items():
        own = array.indexes.get(dim)
        if own is None or own.equals(first):
            continue
        if not (own.is_unique and len(own) == len(first) and own.isin(first).all()):
            raise ValueError(f"the map of {name} has other {dim} labels than the others: "
                             f"{_shown_labels(own)}, not {_shown_labels(first)}")
        array = array.reindex({dim: first})
    return array


class _Grids:
    """The grids of a map with their dimensions: those of the first DataArray
    given, else row, column and node; the coordinates of every DataArray,
    each DataArray's values taken by label where an earlier one has labels
    along the same dimension."""

    def __init__(self):
        self.dims = None
        self.shape = None
        self.coords = {}
        self.labels = {}  # dimension -> the first labels along it
        self.entries = []  # (rod quantity, position, name, array)

    def add(self, rod_quantity, position, name, value):
        if isinstance(value, xr.DataArray):
            value = self._aligned(name, value)
        elif np.ma.isMaskedArray(value):
            raise TypeError(f"{name} must be real numbers, not a masked array "
                            "(mark cells that are not fuel with NaN)")
        array = np.asarray(value)
        if array.dtype.kind not in "iuf":
            raise TypeError(f"{name} must be real numbers, not an array of {array.dtype}")
        if array.ndim not in (2, 3):
            raise ValueError(f"the map of {name} must have rows and columns, and may have nodes "
                             f"(2 or 3 dimensions), not {array.ndim}")
        if self.shape is None:
            self.shape = array.shape[:2]
        if array.shape[:2] != self.shape:
            raise ValueError(f"the map of {name} is {array.shape[0]} x {array.shape[1]} pins, "
                             f"the others {self.shape[0]} x {self.shape[1]}")
        self.entries.append((rod_quantity, position, name, array.astype(np.float64)))

    def _aligned(self, name, array):
        if self.dims is None:
            self.dims = tuple(array.dims) + _DIMS[array.ndim:]
        expected = self.dims[:array.ndim]
        if set(array.dims) != set(expected):
            raise ValueError(f"the map of {name} has dimensions {array.dims}, the others "
                             f"{expected}")
        array = _by_label(name, array.transpose(*expected), self.labels)
        for dim, index in array.indexes.items():
            self.labels.setdefault(dim, index)
        for key, coord in array.coords.items():
            self.coords.setdefault(key, coord)
        return array.values

    def nodes(self):
        """The node count of the grids given per node, 0 when none is."""
        counts = {array.shape[2] for _rod, _position, _name, array in self.entries
                  if array.ndim == 3}
        if len(counts) > 1:
            raise ValueError(f"the maps have different numbers of nodes: {sorted(counts)}")
        return counts.pop() if counts else 0

    def dimensions(self, axial):
        """The dimensions of a pin: rows, columns and, with nodes, nodes."""
        return (self.dims or _DIMS)[:3 if axial else 2]

    def carried_coords(self, axial):
        """The coordinates the map's Dataset carries: those along its pins."""
        dims = set(self.dimensions(axial))
        return {key: coord for key, coord in self.coords.items() if set(coord.dims) <= dims}

    def check_names(self, axial, outputs):
        """ValueError for a dimension named twice, or a dimension or carried
        coordinate named as one of the Dataset's own variables."""
        dims = self.dimensions(axial)
        if len(set(dims)) != len(dims):
            raise ValueError(f"the maps' dimensions {dims} name one twice")
        for key in (*dims, *self.carried_coords(axial)):
            if key in (*_DATASET_NAMES, *outputs):
                what = "dimension" if key in dims else "coordinate"
                raise ValueError(f"the maps' {what} {key!r} takes a name the map's Dataset "
                                 "uses itself: rename it or drop it (DataArray.rename, "
                                 "DataArray.drop_vars)")


def _split(case, units, physics, quantities):
    """The base case, the rod quantities given for every pin (model units)
    and the grids of the keywords."""
    system = unit_system(units)
    grids = _Grids()
    rod = [None] * len(ROD_NAMES)
    scalars = {}
    for key, value in quantities.items():
        rod_index = _core.find_rod_quantity(key)
        if rod_index is not None:
            name = ROD_NAMES[rod_index]
            if _is_grid(value):
                grids.add(True, rod_index, name, value)
            elif name == "SLICES":
                rod[rod_index] = count_from_one(name, value, _core.max_slices)
            else:
                rod[rod_index] = _core.from_units(_ROD_KINDS[name], real_number(name, value),
                                                  system)
        elif _is_grid(value):
            grids.add(False, input_index(key), key, value)
        else:
            scalars[key] = value
    if not grids.entries:
        raise ValueError("a map needs at least one quantity given as a grid of pins")
    base = (Case() if case is None else case).replace(units=units, **physics, **scalars)
    return base, rod, grids


def _node_count(grids, rod):
    """The nodes of each pin, 0 without an axial dimension: those of the
    grids per node, else SLICES (24 unless given) when a rod quantity is
    given."""
    slices = rod[ROD_NAMES.index("SLICES")]
    axial = grids.nodes() > 0 or any(value is not None for value in rod) or any(
        rod_quantity for rod_quantity, *_rest in grids.entries)
    if not axial:
        return 0
    nodes = grids.nodes() or (slices if slices is not None else 24)
    if slices is not None and slices != nodes:
        raise ValueError(f"SLICES is {slices} but the maps have {nodes} nodes")
    return nodes


def _chunk_size(chunk, nodes):
    """The pins a chunk holds: `chunk`, else _CHUNK_SLICES worth."""
    if chunk is None:
        return max(1, _CHUNK_SLICES // max(nodes, 1))
    return count_from_one("chunk", chunk, MAX_CHUNK)


class _Assembly:
    """The map's arrays, filled chunk by chunk in any order, and the tallies
    of warnings and errors, each naming the first pin in pin order."""

    def __init__(self, names, models, pins, width):
        self.outputs = {name: np.full((models, pins, width), np.nan, np.float32)
                        for name in names}
        self.nodes = {name: np.full((pins, width), np.nan, np.float32)
                      for name in ("QLIN", "TBULK", "z")}
        self.TOUTLET = np.full(pins, np.nan, np.float32)
        self.fuel = np.zeros(pins, dtype=bool)
        self.warnings = {}
        self.errors = []

    def take(self, first, last, solved):
        for name, array in self.outputs.items():
            array[:, first:last] = solved[name]
        for name, array in self.nodes.items():
            array[first:last] = solved[name]
        self.TOUTLET[first:last] = solved["TOUTLET"]
        self.fuel[first:last] = solved["fuel"]
        for kind, (count, pin, node, text) in solved["warnings"].items():
            total, where = self.warnings.get(kind, (0, None))
            here = (first + pin, node, text)
            self.warnings[kind] = (total + count, here if where is None else min(where, here))
        self.errors += [(first + pin, node, text) for pin, node, text in solved["errors"]]


def _solve_local(request, arrays, chunks, assembly):
    for first, last in chunks:
        assembly.take(first, last, _solve_chunk(request, [a[first:last] for a in arrays]))


def _solve_on_cluster(client, request, arrays, chunks, assembly):
    """Each chunk a task on the cluster's workers, placed as it comes."""
    pieces = [[a[first:last] for a in arrays] for first, last in chunks]
    run_chunks(client, _solve_chunk, request, pieces,
               lambda index, solved: assembly.take(*chunks[index], solved))


def _where(shape, pin, node, axial):
    row, column = divmod(pin, shape[1])
    text = f"row {row + 1}, column {column + 1}"
    return text + (f", node {node + 1}" if axial and node is not None else "")


def _warn(assembly, shape, axial, stacklevel):
    what = "nodes" if axial else "pins"
    for kind, (count, (pin, node, text)) in assembly.warnings.items():
        warnings.warn(f"{count} {what} (first: {_where(shape, pin, node, axial)}: {text})",
                      WARNING_CATEGORIES[kind], stacklevel=stacklevel + 1)
    if assembly.errors:
        pin, node, text = min(assembly.errors, key=lambda error: (error[0], error[1] or 0))
        warnings.warn(f"{len(assembly.errors)} {what} failed (first: "
                      f"{_where(shape, pin, node, axial)}: {text}); their results stop where "
                      "the fault came, and error holds each one's", CaseErrorWarning,
                      stacklevel=stacklevel + 1)


def _error_texts(assembly, pin_shape):
    """The error of each failed pin and node, the empty text elsewhere; an
    impossible rod input of a pin is the error of each of its nodes."""
    texts = np.full(assembly.nodes["QLIN"].shape, "", dtype=object)
    for pin, node, text in assembly.errors:
        texts[pin, slice(None) if node is None else node] = text
    return texts.reshape(pin_shape)


def _dataset(assembly, grids, names, axial, units, layout, base):
    rows, columns = grids.shape
    pin_dims = grids.dimensions(axial)
    dims = pin_dims[:2]
    pin_shape = (rows, columns) + ((assembly.nodes["QLIN"].shape[1],) if axial else ())
    models = layout[0]
    variables = {}
    for name in names:
        values = assembly.outputs[name].reshape((len(models), *pin_shape))
        variables[name] = (("model", *pin_dims), values,
                           {"units": _core.unit_name(_output_kind(name), units)})
    if axial:
        for name in ("QLIN", "TBULK", "z"):
            variables[name] = (pin_dims, assembly.nodes[name].reshape(pin_shape))
        variables["TOUTLET"] = (dims, assembly.TOUTLET.reshape(rows, columns))
    variables["fuel"] = (dims, assembly.fuel.reshape(rows, columns))
    variables["error"] = (pin_dims, _error_texts(assembly, pin_shape))
    coords = {"model": list(models), **grids.carried_coords(axial)}
    dataset = xr.Dataset(variables, coords=coords)
    dataset.attrs["units"] = units.name
    dataset.attrs.update(base.physics())
    return dataset


def _output_kind(name):
    columns = (*_core.result_columns, *_core.fuel_columns, *_core.hot_gap_columns)
    return next(kind for column, kind, _label in columns if column == name)


def map(case=None, /, *, units="us", outputs=None, client=None, chunk=None, jobs=None,
        shape="cosine", burnup_follows_power=False, physics=None, interior=None, radiation=None,
        fuel_conductivity=None, cladding_conductivity=None, gas_conductivity=None,
        gap_conductance=None, gap_state=None, gap_models=None, **quantities):
    """Solves every pin of a map and returns an xarray Dataset.

    Each keyword names an input (``QLIN``, ``BURNUP`` ... or an alias) or a
    rod quantity (``QAVG``, ``FLOW``, ``TINLET`` ...), in `units`. A number
    applies to every pin; a grid (a numpy array or an xarray DataArray) gives
    a value per pin, rows x columns, or per pin and node, rows x columns x
    nodes. A NaN marks a cell that is not fuel (a guide tube, a cell outside
    the core): it is not solved and its outputs stay NaN. Everything else
    comes from `case` (the reference rod when not given) and the physics
    keywords.

    With a grid per node or any rod quantity, each pin is a rod of that many
    nodes (else of SLICES): its slices heat its own coolant channel as
    ``rodheat.rod`` does, with its own FLOW; a per-node QLIN gives the powers
    of its slices, QAVG and `shape` otherwise. No heat passes between the
    channels (no cross-flow).

    DataArrays keep their dimension names (those of the first one; else
    "row", "column", "node"; none may be a name of the Dataset's own, such
    as "model") and their coordinates. A DataArray is taken by label along
    each dimension an earlier one has labels for, in that one's order; other
    labels are refused. The Dataset has a variable per output (`outputs`, a
    name or a list of any result, fuel or, for pins entered as fabricated,
    hot gap column; by default TCO, TCI, TS, HGAP, TO, TAVG, TEFF, MARGIN,
    and GAP_HOT and GAP_CLOSED for pins entered as fabricated), float32 with
    dimensions (model, row, column[, node]), the model the classic three and
    gapcon when the case asks for every gap model (gap_models="all", as
    physics="best-estimate" does); with nodes also each node's QLIN, TBULK
    and mid-height z and each pin's TOUTLET; ``fuel``, True where a pin is
    fuel; and ``error``, the error of each failed pin (and node), the empty
    text elsewhere. Its attrs hold the ``units`` and the physics options the
    outputs of its base case name (``interior``, ``radiation`` ... and, for
    pins of the rod as built, the gap's options).

    Every argument, and then the map with the library's checks, is checked
    before anything is allocated or solved. The pins are solved `chunk` pins
    at a time (by default 16,384 slices' worth): locally on `jobs` threads
    (every core when not given), where Ctrl-C stops them within a fraction
    of a second (KeyboardInterrupt), or with `client`, a
    ``dask.distributed.Client``, each chunk one task on the cluster's
    workers, which Dask runs again on another worker when its worker is
    lost; a task that fails raises its own error, one cancelled (its
    scheduler lost) a CancelledError. The numbers are the same, bit for
    bit, either way.
    """
    physics_keywords = dict(physics=physics, interior=interior, radiation=radiation,
                            fuel_conductivity=fuel_conductivity,
                            cladding_conductivity=cladding_conductivity,
                            gas_conductivity=gas_conductivity, gap_conductance=gap_conductance,
                            gap_state=gap_state, gap_models=gap_models)
    base, rod, grids = _split(case, units, physics_keywords, quantities)
    names = _output_names(outputs, base)
    system = unit_system(units)
    nodes = _node_count(grids, rod)
    axial = nodes > 0
    grids.check_names(axial, names)
    shape_kind, table = _shape_arguments(shape)
    if not isinstance(burnup_follows_power, bool):
        raise TypeError("burnup_follows_power must be True or False")
    threads = jobs_count(jobs)
    size = _chunk_size(chunk, nodes)
    request = _MapRequest(base, tuple(rod), shape_kind, tuple(table), burnup_follows_power,
                          nodes, tuple((r, p) for r, p, _n, _a in grids.entries),
                          tuple(_OUTPUT_NAMES.index(name) for name in names), system.name,
                          1 if client is not None else threads)
    pins = grids.shape[0] * grids.shape[1]
    arrays = [array.reshape(pins, *array.shape[2:]) for _r, _p, _n, array in grids.entries]
    _map_problem(request, arrays)
    layout = _map_layout(request, arrays)
    _check_outputs_shown(names, layout[2])
    chunks = [(first, min(pins, first + size)) for first in range(0, pins, size)]
    assembly = _Assembly(names, len(layout[0]), pins, max(nodes, 1))
    if client is None:
        _solve_local(request, arrays, chunks, assembly)
    else:
        _solve_on_cluster(client, request, arrays, chunks, assembly)
    _warn(assembly, grids.shape, axial, stacklevel=2)
    return _dataset(assembly, grids, names, axial, system, layout, base)


__all__ = ["AS_FABRICATED_MAP_OUTPUTS", "DEFAULT_MAP_OUTPUTS", "map"]
