"""Writing files as a user meets it, through the real binary: one table of
cases, each with the files it starts from, the run, its exit status, words
its message must hold, and every entry of its folder afterwards (content,
permissions, owner, a link's target), so that a temporary file left behind
fails a case as surely as a file lost.

A case that signals the program runs it with stop_after_fsync.so loaded
(built beside the binary from tests/cli/stop_after_fsync.cpp), which stops
it once its first temporary file is written; the case waits for that stop
(waitpid), checks that the file is there and that the program is not
holding the ending signals off (its SigBlk), and only then acts: a
handshake, no timing, the same point on every run. The cases of a shared
folder need files of another user, so they run as root only.

Usage: file_writing_test.py BINARY VERSION
"""
import collections
import os
import resource
import signal
import stat
import subprocess
import tempfile

from binary_runs import BINARY, check, report

BINARY = os.path.abspath(BINARY)

FIVE = ["--latitude=45", "--longitude=12.5", "--azimuth=90", "--zone=1", "--gnomon=10"]
# A PDF of megabytes: long enough a write to its temporary file to be caught in.
# (The whole lit dial of so long a gnomon would take more than the sheets
# allowed: the area is that of the screen's picture at full size.)
BIG = FIVE[:4] + ["--gnomon=113.2", "--area=-566,195,561,-585", "--template=big.pdf"]
ENDING = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT]
OLD = b"OLD\n"
ME = os.geteuid()
NOBODY = 65534
# Stops the program as its first temporary file is written (see above).
STOP_AFTER_FSYNC = os.path.join(os.path.dirname(BINARY), "stop_after_fsync.so")


def start(args, cwd, stdout=subprocess.DEVNULL, umask=0o022, ignored=(), env=None, output_closed=False, pass_fds=()):
    """The program with the ending signals as a shell leaves them (those of
    ignored set to be ignored), a known umask and no core dump; standard
    output closed (">&-") if asked."""
    def child():
        if output_closed:
            os.close(1)
        os.umask(umask)
        for sig in ENDING:
            signal.signal(sig, signal.SIG_IGN if sig in ignored else signal.SIG_DFL)
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    return subprocess.Popen([BINARY] + args, cwd=cwd, stdout=stdout, stderr=subprocess.PIPE, preexec_fn=child,
                            env=env, pass_fds=pass_fds)


def output_of(args, values=FIVE):
    r = subprocess.run([BINARY] + values + args, capture_output=True, timeout=60)
    return r.stdout


TABLE = output_of(["--table=-"])
ANALEMMAS = output_of(["--analemmas=-"])
# Two readings of a nail's shadow: their report goes to standard output.
READINGS = ["--latitude=45", "--longitude=12.5", "--zone=2", "--shadow=2026-06-10,10:15:00,50,-31.2,18.4",
            "--shadow=2026-06-10,14:40,50,22.0"]
# Every other output, by the arguments that write it to "{}", each with
# another name of standard output.
TO_STANDARD_OUTPUT = [
    (FIVE + ["--template={}"], "-"),
    (FIVE + ["--analemmas={}"], "/dev/stdout"),
    (FIVE + ["--gnomon-template={}"], "-"),
    (FIVE + ["--equation-of-time={}"], "/proc/self/fd/1"),
    (FIVE + ["--hours=italic", "--hours-table={}"], "log"),
    (["--shadow-board={}"], "-"),
    (READINGS, None),
]


def is_pdf(content):
    return content.startswith(b"%PDF-") and b"%%EOF" in content[-32:]


def is_svg(content):
    return content.startswith(b"<?xml") and content.rstrip().endswith(b"</svg>")


def regular(content, mode=0o644, owner=None):
    return ("file", content, mode, ME if owner is None else owner)


def link(target):
    return ("link", target)


FIFO = ("fifo",)
FOLDER = ("folder",)


def listing(folder):
    """Every entry under folder, by its path there."""
    entries = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            st = os.lstat(path)
            if stat.S_ISLNK(st.st_mode):
                entry = link(os.readlink(path))
            elif stat.S_ISFIFO(st.st_mode):
                entry = FIFO
            elif stat.S_ISDIR(st.st_mode):
                entry = FOLDER
            else:
                with open(path, "rb") as f:
                    entry = ("file", f.read(), stat.S_IMODE(st.st_mode), st.st_uid)
            entries[os.path.relpath(path, folder)] = entry
    return entries


def matches(expected, actual):
    """An expected entry's fields are values, or tests of the value."""
    return len(expected) == len(actual) and all(e(a) if callable(e) else e == a for e, a in zip(expected, actual))


def shown(entries):
    """Entries as a failure prints them: a long content by its size, a mode in octal."""
    def field(i, v):
        if isinstance(v, bytes) and len(v) > 40:
            return f"{len(v)} bytes"
        return oct(v) if i == 2 and isinstance(v, int) else v
    return {name: tuple(field(i, v) for i, v in enumerate(entries[name])) for name in sorted(entries)}


# ---- how a case runs: each returns (status, message) -------------------

def finish(p):
    """The status and message of a run; one still going after a minute
    (waiting for a reader that never comes) is ended, and says so."""
    try:
        _, err = p.communicate(timeout=60)
        return p.returncode, err
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
        return "still running after 60 s", b""


def ran(umask=0o022):
    def drive(case, folder):
        p = start(case.args, folder, umask=umask)
        return finish(p)
    return drive


def appended_to(name):
    """Standard output opened for appending (">>") to the folder's name."""
    def drive(case, folder):
        with open(os.path.join(folder, name), "ab") as out:
            p = start(case.args, folder, stdout=out)
        return finish(p)
    return drive


def descriptor_of(name, flags):
    """The folder's name open in the program as another descriptor than the
    standard three ("3>>name"), named by the {fd} of the arguments."""
    def drive(case, folder):
        fd = os.open(os.path.join(folder, name), flags)
        try:
            p = start([a.format(fd=fd) for a in case.args], folder, pass_fds=(fd,))
        finally:
            os.close(fd)
        return finish(p)
    return drive


def output_closed(case, folder):
    """Standard output closed, as after ">&-"."""
    return finish(start(case.args, folder, output_closed=True))


def closed_pipe(case, folder):
    """Standard output a pipe whose reader has gone, as after "| head -1"."""
    reader, writer = os.pipe()
    os.close(reader)
    p = start(case.args, folder, stdout=writer)
    os.close(writer)
    return finish(p)


def read_from_fifo(name, expected):
    """A reader on the pipe before the program starts; what it reads is the table."""
    def drive(case, folder):
        reader = os.open(os.path.join(folder, name), os.O_RDONLY | os.O_NONBLOCK)
        p = start(case.args, folder)
        status, err = finish(p)
        received = b""
        while chunk := os.read(reader, 65536):
            received += chunk
        os.close(reader)
        check(case.name + ": read from the pipe", received == expected, received[:80])
        return status, err
    return drive


def holds_ending_signals(pid):
    with open(f"/proc/{pid}/status") as f:
        blocked = next(int(line.split()[1], 16) for line in f if line.startswith("SigBlk:"))
    return any(blocked & (1 << (sig - 1)) for sig in ENDING)


def while_staging(act, ignored=()):
    """Runs the program to its stop with its temporary file written, checks
    that the file is there and that the program can take a signal, calls
    act(pid, folder), and lets it go on."""
    def drive(case, folder):
        # The sanitizers' runtime would otherwise refuse a library loaded before it.
        asan = os.environ.get("ASAN_OPTIONS", "")
        env = dict(os.environ, LD_PRELOAD=STOP_AFTER_FSYNC, ASAN_OPTIONS=f"{asan}:verify_asan_link_order=0")
        p = start(case.args, folder, ignored=ignored, env=env)
        _, status = os.waitpid(p.pid, os.WUNTRACED)
        if not os.WIFSTOPPED(status):  # ended instead: reaped here, not by p.wait()
            p.returncode = os.waitstatus_to_exitcode(status)
            check(case.name, False, "ended before it stopped with its temporary file written")
            return p.returncode, p.stderr.read()
        temporaries = [name for name in os.listdir(folder) if name.startswith(".")]
        check(case.name + ": the stop", len(temporaries) == 1 and not holds_ending_signals(p.pid),
              f"temporary files {temporaries}, ending signals held: {holds_ending_signals(p.pid)}")
        act(p.pid, folder)
        os.kill(p.pid, signal.SIGCONT)
        err = p.stderr.read()
        p.wait(timeout=60)
        return p.returncode, err
    return drive


def send(sig):
    return lambda pid, folder: os.kill(pid, sig)


def make_folder(name):
    return lambda pid, folder: os.mkdir(os.path.join(folder, name))


# ---- the files a case starts from ---------------------------------------

def files(**entries):
    """Regular files with OLD in them: name=mode."""
    def prepare(folder):
        for name, mode in entries.items():
            path = os.path.join(folder, name)
            with open(path, "wb") as f:
                f.write(OLD)
            os.chmod(path, mode)
    return prepare


def links(*pairs, owner=None):
    def prepare(folder):
        for name, target in pairs:
            os.symlink(target, os.path.join(folder, name))
            if owner is not None:
                os.lchown(os.path.join(folder, name), owner, owner)
    return prepare


def steps(*preparations):
    def prepare(folder):
        for p in preparations:
            p(folder)
    return prepare


def nothing(folder):
    pass


def fifo(name):
    return lambda folder: os.mkfifo(os.path.join(folder, name))


def hard_link(name, target):
    return lambda folder: os.link(os.path.join(folder, target), os.path.join(folder, name))


def folder_of(name, mode, owner):
    def prepare(folder):
        path = os.path.join(folder, name)
        os.mkdir(path)
        os.chown(path, owner, owner)
        os.chmod(path, mode)
    return prepare


def owned_file(name, owner, mode):
    def prepare(folder):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(OLD)
        os.chown(path, owner, owner)
        os.chmod(path, mode)  # after the owner: chown clears setuid and setgid
    return prepare


def chain(count, end):
    """count links, each naming the next, the last naming end."""
    names = [f"c{i}" for i in range(count)] + [end]
    return links(*zip(names, names[1:]))


def chain_listing(count, end):
    names = [f"c{i}" for i in range(count)] + [end]
    return {a: link(b) for a, b in zip(names, names[1:])}


# ---- the table ------------------------------------------------------------

Case = collections.namedtuple("Case", "name prepare args drive status words files root", defaults=[False])
SAME = ["non possono scrivere lo stesso file"]

# The folders of the shared-folder cases: "shared" anyone may write to and
# has the sticky bit; "private" is nobody's own.
SHARED = steps(folder_of("shared", 0o1777, 0), folder_of("private", 0o700, NOBODY),
               owned_file("private/victim.csv", NOBODY, 0o6777))
SHARED_AFTER = {"shared": FOLDER, "private": FOLDER, "private/victim.csv": regular(OLD, 0o6777, NOBODY)}

CASES = [
    # A later failure writes nothing: the template stays as it was.
    Case("later failure", files(**{"ok.svg": 0o644}), FIVE + ["--template=ok.svg", "--table=missing/t.csv"], ran(),
         1, ["'missing/t.csv'", "No such file or directory", "nessun file scritto"], {"ok.svg": regular(OLD)}),
    Case("later failure of the last output", files(**{"ok.dxf": 0o644, "g.pdf": 0o644, "e.csv": 0o644}),
         FIVE + ["--template=ok.dxf", "--gnomon-template=g.pdf", "--equation-of-time=e.csv", "--hours=italic",
                 "--hours-table=missing/h.csv"], ran(),
         1, ["'missing/h.csv'", "No such file or directory", "nessun file scritto"],
         {"ok.dxf": regular(OLD), "g.pdf": regular(OLD), "e.csv": regular(OLD)}),
    Case("later failure of the gnomon sheet", files(**{"ok.pdf": 0o644, "t.csv": 0o644}),
         FIVE + ["--template=ok.pdf", "--table=t.csv", "--gnomon-template=missing/g.dxf"], ran(),
         1, ["'missing/g.dxf'", "No such file or directory", "nessun file scritto"],
         {"ok.pdf": regular(OLD), "t.csv": regular(OLD)}),
    Case("a folder", steps(files(**{"ok.svg": 0o644}), lambda f: os.mkdir(os.path.join(f, "t.csv"))),
         FIVE + ["--template=ok.svg", "--table=t.csv"], ran(), 1, ["'t.csv'", "Is a directory"],
         {"ok.svg": regular(OLD), "t.csv": FOLDER}),
    # A rename that fails after another went through: the one case that
    # cannot be undone, told as it is.
    Case("rename fails after another", files(**{"big.pdf": 0o644}), BIG + ["--table=t.csv"],
         while_staging(make_folder("t.csv")), 1,
         ["'t.csv'", "Is a directory", "già scritti: 'big.pdf'", "non scritti: 't.csv'"],
         {"big.pdf": regular(is_pdf), "t.csv": FOLDER}),
    # The ending signals while a temporary file exists: it goes, the old file stays.
    *[Case(f"{sig.name} while writing", files(**{"big.pdf": 0o644}), BIG, while_staging(send(sig)),
           -sig, [], {"big.pdf": regular(OLD)}) for sig in ENDING],
    # A signal ignored at the start (SIGHUP under nohup, SIGINT and SIGQUIT
    # for a shell's background job) stays ignored: the run ends normally.
    *[Case(f"{sig.name} ignored at the start", files(**{"big.pdf": 0o644}), BIG,
           while_staging(send(sig), ignored=[sig]), 0, [], {"big.pdf": regular(is_pdf)}) for sig in ENDING],
    # Standard output as it was opened: an append stays an append.
    *[Case(f"standard output as {path}", files(log=0o644), FIVE + [f"--table={path}"], appended_to("log"),
           0, [], {"log": regular(OLD + TABLE)}) for path in ["-", "/dev/stdout", "/proc/self/fd/1", "log"]],
    *[Case(f"standard output as {path} for {args[-1]}", files(log=0o644), [a.format(path) for a in args],
           appended_to("log"), 0, [], {"log": regular(OLD + output_of([a.format("-") for a in args], []))})
      for args, path in TO_STANDARD_OUTPUT],
    # Another descriptor the shell opened, reached through /dev/fd: written through it too.
    Case("an appending descriptor as /dev/fd", files(log=0o644), FIVE + ["--table=/dev/fd/{fd}"],
         descriptor_of("log", os.O_WRONLY | os.O_APPEND), 0, [], {"log": regular(OLD + TABLE)}),
    Case("a reading descriptor as /dev/fd", files(**{"log": 0o644, "ok.svg": 0o644}),
         FIVE + ["--template=ok.svg", "--table=/dev/fd/{fd}"], descriptor_of("log", os.O_RDONLY), 1,
         ["Bad file descriptor", "nessun file scritto"], {"log": regular(OLD), "ok.svg": regular(OLD)}),
    Case("standard output closed", files(**{"ok.svg": 0o644}), FIVE + ["--template=ok.svg", "--table=-"],
         output_closed, 1, ["'standard output'", "Bad file descriptor", "nessun file scritto"],
         {"ok.svg": regular(OLD)}),
    Case("a closed pipe", nothing, FIVE + ["--template=dial.svg", "--table=-"], closed_pipe,
         -signal.SIGPIPE, [], {"dial.svg": regular(is_svg)}),
    # Links.
    Case("a link to a file", steps(files(**{"real.csv": 0o640}), links(("to.csv", "real.csv"))),
         FIVE + ["--table=to.csv"], ran(), 0, [], {"to.csv": link("real.csv"), "real.csv": regular(TABLE, 0o640)}),
    Case("a dangling link", links(("l.csv", "n.csv")), FIVE + ["--table=l.csv"], ran(umask=0o027), 0, [],
         {"l.csv": link("n.csv"), "n.csv": regular(TABLE, 0o640)}),
    Case("a dangling link and its target", links(("l.csv", "n.csv")),
         FIVE + ["--table=n.csv", "--analemmas=l.csv"], ran(), 2, SAME, {"l.csv": link("n.csv")}),
    Case("a self-looping link", links(("loop.csv", "loop.csv")), FIVE + ["--table=loop.csv"], ran(), 1,
         ["'loop.csv'", "Too many levels of symbolic links"], {"loop.csv": link("loop.csv")}),
    Case("40 links", chain(40, "end.csv"), FIVE + ["--table=c0"], ran(), 0, [],
         {**chain_listing(40, "end.csv"), "end.csv": regular(TABLE)}),
    Case("41 links", chain(41, "end.csv"), FIVE + ["--table=c0"], ran(), 1,
         ["'c0'", "Too many levels of symbolic links"], chain_listing(41, "end.csv")),
    Case("a hard link between two outputs", steps(files(**{"a.csv": 0o644}), hard_link("b.csv", "a.csv")),
         FIVE + ["--table=a.csv", "--analemmas=b.csv"], ran(), 2, SAME,
         {"a.csv": regular(OLD), "b.csv": regular(OLD)}),
    Case("- and /dev/stdout", nothing, FIVE + ["--table=-", "--analemmas=/dev/stdout"], ran(), 2, SAME, {}),
    Case("a hard link between the gnomon sheet and the hours", steps(files(**{"g.dxf": 0o644}), hard_link("h.csv", "g.dxf")),
         FIVE + ["--gnomon-template=g.dxf", "--hours=italic", "--hours-table=h.csv"], ran(), 2, SAME,
         {"g.dxf": regular(OLD), "h.csv": regular(OLD)}),
    Case("a dangling link between the template and the equation of time", links(("l.csv", "d.svg")),
         FIVE + ["--template=d.svg", "--equation-of-time=l.csv"], ran(), 2, SAME, {"l.csv": link("d.svg")}),
    Case("a DXF template and ./ its name", files(**{"d.dxf": 0o644}),
         FIVE + ["--template=d.dxf", "--gnomon-template=./d.dxf"], ran(), 2, SAME, {"d.dxf": regular(OLD)}),
    Case("- and /dev/stdout for the gnomon sheet and the hours", nothing,
         FIVE + ["--gnomon-template=-", "--hours=italic", "--hours-table=/dev/stdout"], ran(), 2, SAME, {}),
    # Pipes and devices, written as they stand.
    Case("a pipe nobody reads", fifo("p.csv"), FIVE + ["--template=ok.svg", "--table=p.csv"], ran(), 1,
         ["'p.csv'", "nessun programma legge dalla pipe", "nessun file scritto"], {"p.csv": FIFO}),
    Case("a pipe with a reader", fifo("p.csv"), FIVE + ["--table=p.csv"], read_from_fifo("p.csv", TABLE), 0, [],
         {"p.csv": FIFO}),
    Case("a device", nothing, FIVE + ["--template=ok.svg", "--table=/dev/null"], ran(), 0, [],
         {"ok.svg": regular(is_svg)}),
    # Permissions: those of the file replaced, less setuid, setgid and
    # sticky; a new file 0666 less the umask (0640 under 027).
    Case("a setuid file replaced", files(**{"s.csv": 0o4775}), FIVE + ["--table=s.csv"], ran(), 0, [],
         {"s.csv": regular(TABLE, 0o775)}),
    Case("a new file", nothing, FIVE + ["--table=n.csv"], ran(umask=0o027), 0, [], {"n.csv": regular(TABLE, 0o640)}),
    # Shared folders: a stranger's link is not followed, a stranger's file not replaced.
    Case("a stranger's link in a shared folder", steps(SHARED, links(("shared/l.csv", "../private/victim.csv"), owner=NOBODY)),
         FIVE + ["--table=shared/l.csv"], ran(), 1, ["'shared/l.csv'", "non seguito"],
         {**SHARED_AFTER, "shared/l.csv": link("../private/victim.csv")}, True),
    Case("a stranger's file in a shared folder", steps(SHARED, owned_file("shared/f.csv", NOBODY, 0o6777)),
         FIVE + ["--table=shared/f.csv"], ran(), 1, ["'shared/f.csv'", "non sostituito"],
         {**SHARED_AFTER, "shared/f.csv": regular(OLD, 0o6777, NOBODY)}, True),
    Case("the folder owner's link in a shared folder",
         steps(folder_of("theirs", 0o1777, NOBODY), files(**{"mine.csv": 0o600}),
               links(("theirs/l.csv", "../mine.csv"), owner=NOBODY)),
         FIVE + ["--table=theirs/l.csv"], ran(), 0, [],
         {"theirs": FOLDER, "theirs/l.csv": link("../mine.csv"), "mine.csv": regular(TABLE, 0o600)}, True),
]


def run_case(case, scratch):
    folder = os.path.join(scratch, case.name.replace(" ", "-").replace("/", "_"))
    os.mkdir(folder)
    case.prepare(folder)
    status, message = case.drive(case, folder)
    if status is None:
        return
    text = message.decode(errors="replace")
    check(case.name, status == case.status, f"status {status}, not {case.status}: {text}")
    check(case.name, all(w in text for w in case.words), text)
    if not case.words:
        check(case.name, text == "", text)
    after = listing(folder)
    same = after.keys() == case.files.keys() and all(matches(case.files[n], after[n]) for n in after)
    check(case.name, same, f"files afterwards {shown(after)}, not {shown(case.files)}")


with tempfile.TemporaryDirectory() as scratch:
    for case in CASES:
        if case.root and ME != 0:
            print(f"SKIP {case.name}: needs root, to own files as another user")
            continue
        run_case(case, scratch)
report()
