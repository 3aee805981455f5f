#!/usr/bin/env python3
"""The list of targets after a benchmark run: figures read from Google Benchmark's JSON
in any time unit, judged against a fixed bound or another figure of the same run, and a
benchmark that failed or did not run shown as not measured rather than passed."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import benchsummary  # noqa: E402


def bench(name, real_time, unit="ms", **counters):
    entry = {"name": name, "run_type": "iteration", "real_time": real_time, "time_unit": unit}
    entry.update(counters)
    return entry


TARGETS = [
    ("growth", ("bench_a", "growth/10/100", "exponent"), 1.0, 1.1),
    ("edit in us", ("bench_a", "edit/10", "time"), 30.0, 1.0),
    ("against another program", ("bench_a", "open/100", "time"), ("bench_b", "import/100", "time"), 1.3),
    ("failed", ("bench_b", "broken", "time"), 16.0, 1.0),
    ("absent", ("bench_c", "anything", "time"), 16.0, 1.0),
    ("shown only", ("bench_a", "growth/10/100", "perItem"), 0.0, None),
    ("shown alone", ("bench_a", "edit/10", "time"), None, None),
    ("shown, absent", ("bench_c", "anything", "time"), None, None),
]


class TestBenchSummary(unittest.TestCase):
    def judged(self, files):
        with tempfile.TemporaryDirectory() as folder:
            for program, benchmarks in files.items():
                with open(os.path.join(folder, program + ".json"), "w", encoding="utf-8") as f:
                    json.dump({"context": {}, "benchmarks": benchmarks}, f)
            # A file that is not JSON is passed over.
            with open(os.path.join(folder, "bench_d.json"), "w", encoding="utf-8") as f:
                f.write("{ cut short")
            return {row[0]: row for row in benchsummary.judge(benchsummary.load(folder), TARGETS)}

    def test_verdicts(self):
        rows = self.judged({
            "bench_a": [
                bench("growth/10/100", 5.0, exponent=1.08, perItem=0.2),
                bench("edit/10", 31000.0, unit="us"),
                bench("open/100", 1250.0),
                # Aggregates of repetitions are not the run itself.
                bench("open/100", 1.0) | {"run_type": "aggregate"},
            ],
            "bench_b": [
                bench("import/100", 1.0, unit="s"),
                bench("broken", 1.0) | {"error_occurred": True},
            ],
        })
        cases = [
            ("growth", 1.08, 1.0, "met"),
            ("edit in us", 31.0, 30.0, "not met"),
            ("against another program", 1250.0, 1000.0, "met"),
            ("failed", None, None, "not measured"),
            ("absent", None, None, "not measured"),
            ("shown only", 0.2, 0.0, "shown"),
            ("shown alone", 31.0, None, "shown"),
            ("shown, absent", None, None, "not measured"),
        ]
        for text, value, yardstick, verdict in cases:
            with self.subTest(text):
                _, got, yard, said = rows[text]
                if value is None:
                    self.assertIsNone(got)
                else:
                    self.assertAlmostEqual(got, value)
                    if yardstick is None:
                        self.assertIsNone(yard)
                    else:
                        self.assertAlmostEqual(yard, yardstick)
                self.assertEqual(said.split(" (")[0], verdict)


if __name__ == "__main__":
    unittest.main()
