"""The Dask recipe of docs/scaling.md (examples/dask_sweep.py) on a LocalCluster of two workers."""
import os
import sys

import pandas as pd
import pytest

import ventaro

sys.path.insert(0, os.environ.get("VENTARO_EXAMPLES", os.path.join(os.path.dirname(__file__), "../../examples")))
distributed = pytest.importorskip("distributed")
dask_sweep = pytest.importorskip("dask_sweep")


def test_shards_on_two_workers_equal_the_single_process_sweep():
    project = ventaro.Project()
    project.set("taxRate", 0.3)
    ranges = {"electricityPriceUSDPerKWh": (0.05, 0.145, 20), "capacityMW": (25, 120, 20)}
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        futures = dask_sweep.submit_sweep(client, project, ranges, shards=7, threads=1)
        table = dask_sweep.gather_sweep(client, futures)
        workers = {worker for holders in client.who_has(futures).values() for worker in holders}
    pd.testing.assert_frame_equal(table, ventaro.sweep(project, ranges), check_exact=True)
    assert len(table) == 400 and len(workers) == 2
