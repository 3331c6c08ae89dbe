"""What the command-line tests share: the binary under test (the script's
first argument), a run of it, and the failed checks, gathered so that one run
reports every one of them.
"""
import subprocess
import sys

BINARY = sys.argv[1]
failures = []


def run(args, keys=b"", cwd=None):
    return subprocess.run([BINARY] + args, input=keys, capture_output=True, cwd=cwd, timeout=60)


def check(label, condition, detail=""):
    if not condition:
        failures.append(f"{label}: {detail}")


def report():
    """Prints each failed check; the exit status is 1 if there was one."""
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)
