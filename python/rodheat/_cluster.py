"""Work split into chunks, each chunk one task on a Dask cluster: the tasks
are submitted at once, and each result is placed as it comes. A task lost
with its worker is run again by Dask; a chunk placed twice is an error."""


def run_chunks(client, function, shared, pieces, place):
    """Runs function(shared, piece) for each piece on the cluster of
    `client` (a dask.distributed.Client) and calls place(index, result) once
    for each piece, in the order the results come."""
    from distributed import as_completed

    futures = {client.submit(function, shared, piece, pure=False): index
               for index, piece in enumerate(pieces)}
    placed = set()
    for future, result in as_completed(futures, with_results=True):
        index = futures[future]
        if index in placed:
            raise RuntimeError(f"chunk {index} arrived twice")
        placed.add(index)
        place(index, result)
        future.release()
    if len(placed) != len(pieces):
        raise RuntimeError("the cluster did not return every chunk")
