"""What the command-line tests share: the binary under test (the script's
first argument), a run of it, and the failed checks, gathered so that one run
reports every one of them.
"""
import os
import subprocess
import sys

BINARY = sys.argv[1]
failures = []

LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANG")


def environment(**locale):
    """The environment with no locale of its own but the one given: by
    default C.UTF-8, where the program speaks Italian in UTF-8."""
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    env.update(locale or {"LANG": "C.UTF-8"})
    return env


def run(args, keys=b"", cwd=None, env=None):
    return subprocess.run([BINARY] + args, input=keys, capture_output=True, cwd=cwd, timeout=60,
                          env=env or environment())


def check(label, condition, detail=""):
    if not condition:
        failures.append(f"{label}: {detail}")


def report():
    """Prints each failed check; the exit status is 1 if there was one."""
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)
