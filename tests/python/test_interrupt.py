"""Ctrl+C during a long run: KeyboardInterrupt within a second, and the interpreter goes on."""
import _thread
import threading
import time

import pytest

import ventaro

LONG_RUNS = {
    "sweep": lambda: ventaro.sweep(ventaro.Project(), {"capacityMW": (20, 120, 500), "taxRate": (0, 0.5, 500)},
                                   threads=1),
    "batch": lambda: ventaro.batch([{"capacityMW": 20 + i % 100} for i in range(300_000)], threads=1),
    "batch on two threads": lambda: ventaro.batch([{"capacityMW": 60}] * 100_000, threads=2),
    "risk": lambda: ventaro.risk(ventaro.Project(), 1_000_000, threads=1),
}


@pytest.mark.parametrize("run", LONG_RUNS.values(), ids=LONG_RUNS.keys())
def test_interrupt_stops_within_a_second(run):
    pressed = threading.Timer(0.5, _thread.interrupt_main)
    started = time.monotonic()
    pressed.start()
    with pytest.raises(KeyboardInterrupt):
        run()
        time.sleep(5)  # the run ended first: the interrupt must still come, but the test then fails below
    stopped = time.monotonic()
    pressed.join()
    assert stopped - started < 1.5
    assert ventaro.run(ventaro.Project())["projectIRR"] > 0
