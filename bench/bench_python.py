#!/usr/bin/env python3
"""The Python module's speed against ventaro-calc, a timed harness outside CI.

    python3 bench/bench_python.py [BUILD_DIR] [--cases 100000] [--core 5] [--rounds 3]

1. ventaro.batch of CASES projects on one thread against ventaro-calc --batch of the same lines,
   each process pinned to the same core (taskset), best of ROUNDS taken in turn;
2. ventaro.batch on one thread and on every core (unpinned), as a share of linear scaling, beside
   the engine's own scaling at the same time (ventaro.sweep of as many cells, 1 thread and all);
3. one ventaro.run of the default project against the calculation alone (bench_batch's
   ScenarioRun/bounded, the rate of return as the program runs it), both pinned to the same core.
The machine is shared by whatever else runs: the load average is printed beside the figures.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def case_lines(count):
    # The cases of bench_batch: one key laid over the defaults, capacities 40 to 80 MW.
    return [{"capacityMW": 40 + i % 41} for i in range(count)]


def pinned(core, *command, **options):
    return subprocess.run(["taskset", "-c", str(core), *command], check=True, capture_output=True, text=True,
                          **options)


def python_batch_seconds(build, core, count, threads):
    code = f"""
import time, ventaro
cases = [{{"capacityMW": 40 + i % 41}} for i in range({count})]
started = time.perf_counter()
results = ventaro.batch(cases, threads={threads})
print(time.perf_counter() - started)
assert len(results) == {count} and "error" not in results[-1]
"""
    env = dict(os.environ, PYTHONPATH=os.path.join(build, "python"))
    command = [sys.executable, "-c", code]
    done = pinned(core, *command, env=env) if core is not None else subprocess.run(
        command, check=True, capture_output=True, text=True, env=env)
    return float(done.stdout)


def sweep_seconds(build, count, threads):
    code = f"""
import time, ventaro
ranges = {{"capacityMW": (40, 80, 400), "taxRate": (0.2, 0.4, {count} // 400)}}
ventaro.sweep(ventaro.Project(), {{"capacityMW": (40, 80, 2)}})  # pandas imported before the clock starts
started = time.perf_counter()
ventaro.sweep(ventaro.Project(), ranges, threads={threads})
print(time.perf_counter() - started)
"""
    env = dict(os.environ, PYTHONPATH=os.path.join(build, "python"))
    return float(subprocess.run([sys.executable, "-c", code], check=True, capture_output=True, text=True,
                                env=env).stdout)


def calc_batch_seconds(build, core, cases_path):
    with open(cases_path) as cases, open(os.devnull, "w") as sink:
        started = time.perf_counter()
        subprocess.run(["taskset", "-c", str(core), os.path.join(build, "src/calc/ventaro-calc"), "--batch"],
                       stdin=cases, stdout=sink, check=True)
        return time.perf_counter() - started


def run_microseconds(build, core):
    code = """
import timeit, ventaro
project = ventaro.Project()
timer = timeit.Timer(lambda: ventaro.run(project))
print(min(timer.repeat(repeat=7, number=2000)) / 2000 * 1e6)
"""
    env = dict(os.environ, PYTHONPATH=os.path.join(build, "python"))
    return float(pinned(core, sys.executable, "-c", code, env=env).stdout)


def calculation_microseconds(build, core):
    done = pinned(core, os.path.join(build, "bench/bench_batch"), "--benchmark_filter=ScenarioRun/bounded$",
                  "--benchmark_format=json", "--benchmark_repetitions=7")
    runs = [b for b in json.loads(done.stdout)["benchmarks"] if b.get("run_type") == "iteration"]
    return min(b["real_time"] for b in runs) / 1000  # ns


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build", "default"))
    parser.add_argument("--cases", type=int, default=100_000)
    parser.add_argument("--core", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    cores = os.cpu_count()

    with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False) as cases:
        cases.writelines(json.dumps(line) + "\n" for line in case_lines(args.cases))
    try:
        calc, module = [], []
        for _ in range(args.rounds):  # in turn, so both meet the same load
            calc.append(calc_batch_seconds(build, args.core, cases.name))
            module.append(python_batch_seconds(build, args.core, args.cases, 1))
    finally:
        os.unlink(cases.name)
    calc_rate, module_rate = args.cases / min(calc), args.cases / min(module)
    print(f"load average {os.getloadavg()[0]:.1f} on {cores} cores")
    print(f"one core: ventaro-calc --batch {calc_rate:,.0f} cases/s, ventaro.batch {module_rate:,.0f} cases/s "
          f"({module_rate / calc_rate:.0%})")

    one, every, sweep_one, sweep_every = [], [], [], []
    for _ in range(args.rounds):  # in turn, so both meet the same load
        one.append(python_batch_seconds(build, None, args.cases, 1))
        every.append(python_batch_seconds(build, None, args.cases, None))
        sweep_one.append(sweep_seconds(build, args.cases, 1))
        sweep_every.append(sweep_seconds(build, args.cases, None))
    batch_speedup = min(one) / min(every)
    sweep_speedup = min(sweep_one) / min(sweep_every)
    print(f"ventaro.batch unpinned: 1 thread {args.cases / min(one):,.0f} cases/s, {cores} threads "
          f"{args.cases / min(every):,.0f} cases/s: {batch_speedup:.1f} times, {batch_speedup / cores:.0%} of linear")
    print(f"the engine alone at the same time (ventaro.sweep): {sweep_speedup:.1f} times, "
          f"{sweep_speedup / cores:.0%} of linear; the batch reaches {batch_speedup / sweep_speedup:.0%} of it")
    print(f"load average {os.getloadavg()[0]:.1f}")

    run, calculation = run_microseconds(build, args.core), calculation_microseconds(build, args.core)
    print(f"ventaro.run {run:.1f} us, the calculation alone {calculation:.1f} us: {run - calculation:.1f} us more")


if __name__ == "__main__":
    main()
