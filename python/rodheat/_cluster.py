"""Work split into chunks, each chunk one task on a Dask cluster: the tasks
are submitted at once, and each result is placed as it comes. A task lost
with its worker is run again by Dask; a chunk placed twice is an error, and
so is a task that failed (its own error) or was cancelled."""

from concurrent.futures import CancelledError

# Why a task was cancelled, by the status of the client that waits for it.
_CANCELLED_WHY = {"connecting": "the client lost its scheduler",
                  "closing": "the client was closed", "closed": "the client was closed"}


def run_chunks(client, function, shared, pieces, place):
    """Runs function(shared, piece) for each piece on the cluster of
    `client` (a dask.distributed.Client) and calls place(index, result) once
    for each piece, in the order the results come. A task that failed raises
    its own error; a cancelled one (its scheduler lost, the client closed)
    CancelledError, saying which chunk."""
    from distributed import as_completed

    futures = {client.submit(function, shared, piece, pure=False): index
               for index, piece in enumerate(pieces)}
    placed = set()
    for future, result in as_completed(futures, with_results=True):
        index = futures[future]
        if future.status == "cancelled":
            why = _CANCELLED_WHY.get(client.status, "it was cancelled on the cluster")
            raise CancelledError(f"chunk {index + 1} of {len(pieces)} was cancelled before its "
                                 f"result came: {why}") from result
        if index in placed:
            raise RuntimeError(f"chunk {index} arrived twice")
        placed.add(index)
        place(index, result)
        future.release()
    if len(placed) != len(pieces):
        raise RuntimeError("the cluster did not return every chunk")
