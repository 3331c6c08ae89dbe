"""The program's texts outside its screens in the user's language and
character set, through the real binary and its compiled catalogue (the help,
a message, the dial's angles, an SVG and a PDF template read back; the
screens, which stay the same Italian ones in every locale): Italian
under C, POSIX, C.UTF-8 and it_IT; English under an en_* LANG or
LC_MESSAGES and under LANGUAGE=en (but not under C or POSIX, as gettext
has it); 7-bit ASCII wherever the locale's character set is not UTF-8,
with the help's columns still in line; the files UTF-8 in every locale.

The en_GB and it_IT locales are made with localedef into a folder of the
test's own (LOCPATH), so no locale of the machine is needed.

Usage: languages_test.py BINARY VERSION
"""
import os
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ET

from binary_runs import check, environment, report, run

FIVE = ["--latitude=45", "--longitude=12.5", "--azimuth=90", "--gnomon=10", "--zone=1"]

ITALIAN_HELP, ENGLISH_HELP = "Uso: meridiana [OPZIONE]...", "Usage: meridiana [OPTION]..."


def make_locales(folder):
    """en_GB.UTF-8, en_GB.ISO-8859-1 and it_IT.UTF-8 in folder, for LOCPATH."""
    for name, source, charmap in [("en_GB.UTF-8", "en_GB", "UTF-8"), ("en_GB.ISO-8859-1", "en_GB", "ISO-8859-1"),
                                  ("it_IT.UTF-8", "it_IT", "UTF-8")]:
        r = subprocess.run(["localedef", "-i", source, "-f", charmap, os.path.join(folder, name)],
                           capture_output=True, timeout=120)
        # localedef warns (status 1) on some definitions yet makes the locale.
        check("localedef " + name, os.path.isdir(os.path.join(folder, name)), r.stderr.decode()[-300:])


def help_checks(locales):
    with_made = lambda **v: environment(LOCPATH=locales, **v)
    cases = [
        # (label, environment, English?, ASCII?)
        ("C.UTF-8", environment(LANG="C.UTF-8"), False, False),
        ("C", environment(LANG="C"), False, True),
        ("POSIX", environment(LC_ALL="POSIX"), False, True),
        ("LANGUAGE=en under C", environment(LANG="C", LANGUAGE="en"), False, True),
        ("LANGUAGE=en under C.UTF-8", environment(LANG="C.UTF-8", LANGUAGE="en"), True, False),
        ("it_IT.UTF-8", with_made(LANG="it_IT.UTF-8"), False, False),
        ("LANG=en_GB.UTF-8", with_made(LANG="en_GB.UTF-8"), True, False),
        ("LC_MESSAGES=en_GB.UTF-8", with_made(LANG="it_IT.UTF-8", LC_MESSAGES="en_GB.UTF-8"), True, False),
        ("LC_ALL=en_GB.ISO-8859-1", with_made(LC_ALL="en_GB.ISO-8859-1"), True, True),
        ("LANGUAGE=en under it_IT", with_made(LANG="it_IT.UTF-8", LANGUAGE="en"), True, False),
    ]
    for label, env, english, ascii in cases:
        r = run(["--help"], env=env)
        text = r.stdout.decode("utf-8", "replace")
        check(label + ": status", r.returncode == 0 and r.stderr == b"", r.stderr)
        check(label + ": language", text.startswith(ENGLISH_HELP if english else ITALIAN_HELP), text[:60])
        check(label + ": characters", all(b < 128 for b in r.stdout) == ascii, "")
        latitude = "--latitude=" + ("phi" if ascii else "φ")
        check(label + ": latitude", latitude in text, text[:400])
        # No line reaches the 80th column; every option's text starts in column 24.
        for line in text.splitlines():
            check(label + ": width", len(line) <= 79, line)
            if line.startswith("  -") and len(line.split("  ")[1]) <= 20:
                check(label + ": column", line[23] != " " and line[22] == " ", line)
        statuses = ["0", "1", "2", "70", "74", "129", "130", "SIGPIPE", "141"]
        check(label + ": exit statuses", all(s in text.replace(";", " ").replace(",", " ").split() or
                                             s + ":" in text for s in statuses), text[-600:])
    # A message: Italian, English, and Italian in ASCII with the screens' accents.
    bad = FIVE[:4] + ["--zone=x"]
    messages = [
        (environment(LANG="C.UTF-8"), '--zone: "x" non è un numero decimale'),
        (environment(LANG="C.UTF-8", LANGUAGE="en"), '--zone: "x" is not a decimal number'),
        (environment(LANG="C"), '--zone: "x" non e\' un numero decimale'),
        (with_made(LANG="en_GB.UTF-8"), "Try 'meridiana --help'"),
    ]
    for env, words in messages:
        r = run(bad, env=env)
        check("message " + words, r.returncode == 2 and words in r.stderr.decode("utf-8", "replace"), r.stderr)


def angles_checks():
    """The dial's angles on standard output: the degree sign a word in ASCII."""
    utf8 = run(FIVE, env=environment(LANG="C.UTF-8")).stdout.decode()
    ascii = run(FIVE, env=environment(LANG="C")).stdout
    check("angles UTF-8", "45°" in utf8, utf8[:200])
    check("angles ASCII", all(b < 128 for b in ascii) and b"45 gradi" in ascii, ascii[:300])
    english = run(FIVE, env=environment(LC_ALL="C", LANG="C")).stdout
    check("angles ASCII, C", english == ascii, "")
    # The wall's readings, a report for the terminal as well.
    readings = ["--latitude=45", "--longitude=12.5", "--zone=2", "--shadow=2026-06-10,14:40,50,22.0"]
    report = run(readings, env=environment(LANG="C")).stdout
    check("readings ASCII", report and all(b < 128 for b in report) and b" gradi" in report, report[:300])
    check("readings UTF-8", "°" in run(readings).stdout.decode(), "")


def svg_texts(svg):
    """Every text of the SVG, as an XML reader reads them."""
    root = ET.fromstring(svg)
    return ["".join(t.itertext()) for t in root.iter("{http://www.w3.org/2000/svg}text")]


def template_checks(folder):
    """A template in both languages: its title block, labels and sheets;
    UTF-8 in every locale."""
    italian = svg_texts(run(FIVE + ["--template=-"], env=environment(LANG="C.UTF-8")).stdout)
    english = svg_texts(run(FIVE + ["--template=-"], env=environment(LANG="C.UTF-8", LANGUAGE="en")).stdout)
    for words in ["Latitudine: 45° (Nord positiva)", "piede dello gnomone", "21 dicembre"]:
        check("Italian SVG: " + words, words in italian, italian[:12])
    for words in ["Latitude: 45° (North positive)", "foot of the gnomon", "21 December", "Time zone: 1 h ahead of Greenwich"]:
        check("English SVG: " + words, words in english, english[:12])
    check("SVG the same size in both", len(italian) == len(english), (len(italian), len(english)))
    ascii = run(FIVE + ["--template=-"], env=environment(LANG="C")).stdout.decode("utf-8")
    check("SVG in UTF-8 under C", "45°" in ascii, ascii[:200])
    for label, env, words in [("Italian", environment(LANG="C.UTF-8"), ["Schema di montaggio", "foglio 1 di"]),
                              ("English", environment(LANG="C.UTF-8", LANGUAGE="en"), ["Assembly map", "sheet 1 of"])]:
        pdf = os.path.join(folder, label + ".pdf")
        r = run(FIVE + ["--template=" + pdf], env=env)
        check(label + " PDF", r.returncode == 0, r.stderr)
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, timeout=60).stdout.decode()
        check(label + " PDF text", all(w in text for w in words), text[:300])
    english_angles = run(FIVE, env=environment(LANG="C.UTF-8", LANGUAGE="en")).stdout.decode()
    check("English angles", "Latitude: 45° (North positive)" in english_angles, english_angles[:200])


def screens_checks(locales):
    """The screens are the program's fixed Italian ones in every language and
    character set: a scripted run gives the reference screens byte for byte."""
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "screens")
    keys = open(os.path.join(data, "rome_south_east.keys"), "rb").read()
    expected = open(os.path.join(data, "rome_south_east.txt"), "rb").read()
    for label, env in [("LANGUAGE=en", environment(LANG="C.UTF-8", LANGUAGE="en")),
                       ("en_GB.UTF-8", environment(LOCPATH=locales, LANG="en_GB.UTF-8")),
                       ("C", environment(LANG="C"))]:
        r = run([], keys=keys, env=env)
        check("screens under " + label, r.returncode == 0 and r.stdout == expected, r.stdout[:200])


def main():
    locales = tempfile.mkdtemp()
    try:
        make_locales(locales)
        help_checks(locales)
        angles_checks()
        template_checks(locales)
        screens_checks(locales)
    finally:
        shutil.rmtree(locales)
    report()


main()
