#!/usr/bin/env python3
"""A sweep cut into shards, run as tasks on a Dask cluster and gathered into one DataFrame.

    examples/dask_sweep.py                          # a LocalCluster of this machine, a 20 x 20 grid
    examples/dask_sweep.py --scheduler tcp://head:8786 --steps 500 --shards 10 project.ventaro

The shards of a grid, concatenated in order, are the table ventaro.sweep gives in one process,
cell for cell; --check runs that too and compares. Each task is one ventaro.sweep(..., shard=(i, n))
call, which runs its cells on every core of its worker with the GIL released, so give each
machine one worker thread (dask worker --nthreads 1 ...), as GNU parallel -j 1 does.
"""
import argparse
import time

import pandas as pd
from dask.distributed import Client, LocalCluster

import ventaro


def submit_sweep(client, project, ranges, shards, threads=None):
    """The sweep's shards as futures on the client's cluster, in the grid's order."""
    project = client.scatter(project, broadcast=True)
    return [client.submit(ventaro.sweep, project, ranges, shard=(i, shards), threads=threads, pure=False)
            for i in range(1, shards + 1)]


def gather_sweep(client, futures):
    """The shards gathered into one table, the cells in the grid's order."""
    return pd.concat(client.gather(futures), ignore_index=True)


def sweep_on_cluster(client, project, ranges, shards, threads=None):
    return gather_sweep(client, submit_sweep(client, project, ranges, shards, threads))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("project", nargs="?", help="a project file; the defaults without one")
    parser.add_argument("--scheduler", help="a running cluster's scheduler address; a LocalCluster without one")
    parser.add_argument("--workers", type=int, default=2, help="the LocalCluster's workers (default 2)")
    parser.add_argument("--steps", type=int, default=20, help="steps of each of the two inputs (default 20)")
    parser.add_argument("--shards", type=int, default=8, help="tasks the grid is cut into (default 8)")
    parser.add_argument("--threads", type=int, help="threads a task runs on (default: every core)")
    parser.add_argument("--check", action="store_true", help="compare with the sweep in this process")
    args = parser.parse_args()

    project = ventaro.Project.load(args.project) if args.project else ventaro.Project()
    ranges = {"electricityPriceUSDPerKWh": (0.05, 0.145, args.steps), "capacityMW": (25, 120, args.steps)}
    cluster = None if args.scheduler else LocalCluster(n_workers=args.workers, threads_per_worker=1,
                                                       dashboard_address=None)
    with Client(args.scheduler or cluster) as client:
        started = time.perf_counter()
        table = sweep_on_cluster(client, project, ranges, args.shards, args.threads)
        seconds = time.perf_counter() - started
    if cluster is not None:
        cluster.close()
    print(f"{len(table)} cells in {seconds:.2f} s ({len(table) / seconds:,.0f} cells/s)")
    print(table.pivot(index="electricityPriceUSDPerKWh", columns="capacityMW", values="projectIRR").iloc[:4, :4])
    if args.check:
        same = table.equals(ventaro.sweep(project, ranges))
        print("the same table as one process:", same)
        raise SystemExit(0 if same else 1)


if __name__ == "__main__":
    main()
