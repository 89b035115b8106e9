#!/usr/bin/python3
"""Makes the manual pages (roff) and the plain --help texts from packaging/man/pages.txt.

Usage: mkman.py PAGES.txt OUTPUT_FOLDER DATE
Writes NAME.SECTION (roff) and NAME.help (the text a --help prints) for every page in the file, and
NAME.LANG.help for a page's text in another language.
DATE (YYYY-MM-DD) goes into the pages' title lines, so that a build is reproducible.
"""
import os
import sys


def parse(path):
    pages, page, section = [], None, None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if line.startswith("= "):
                head, summary = line[2:].split("|", 1)
                name, number, *language = head.split()
                page = {"name": name, "section": number, "language": language[0] if language else None,
                        "summary": summary.strip(), "sections": []}
                pages.append(page)
                continue
            if line.startswith("== "):
                section = {"title": line[3:].strip(), "lines": []}
                page["sections"].append(section)
                continue
            if section is not None:
                section["lines"].append(line)
    return pages


def roff_escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


LISTS = {"OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS"}


def to_roff(page, date):
    out = ['.TH %s %s "%s" "KardVal" "User Commands"' % (page["name"].upper(), page["section"], date),
           ".SH NAME", "%s \\- %s" % (roff_escape(page["name"]), roff_escape(page["summary"]))]
    for s in page["sections"]:
        out.append(".SH " + s["title"])
        lines = s["lines"]
        while lines and not lines[-1].strip():
            lines = lines[:-1]
        if s["title"] == "SYNOPSIS":
            for l in lines:
                if l.strip():
                    out += [".nf", roff_escape(l), ".fi"]
        elif s["title"] in LISTS:
            for l in lines:
                if not l.strip():
                    continue
                if l.startswith(" "):
                    out.append(roff_escape(l.strip()))
                else:
                    out += [".TP", ".B " + roff_escape(l)]
        else:
            para = []
            for l in lines + [""]:
                if l.strip():
                    para.append(roff_escape(l.strip()))
                elif para:
                    out += [".PP"] + para
                    para = []
    return "\n".join(out) + "\n"


# The help's words in a page's language other than English: "Usage" and the section titles.
HELP_WORDS = {
    "ru": {"Usage": "Запуск", "DESCRIPTION": "Описание", "OPTIONS": "Параметры", "ENVIRONMENT": "Окружение",
           "FILES": "Файлы", "EXIT STATUS": "Код завершения"},
}


def to_help(page):
    words = HELP_WORDS.get(page["language"], {})
    out = []
    for s in page["sections"]:
        lines = [l for l in s["lines"]]
        while lines and not lines[-1].strip():
            lines = lines[:-1]
        if s["title"] == "SYNOPSIS":
            out += [words.get("Usage", "Usage") + ": " + l.strip() for l in lines if l.strip()]
            out.append("%s: %s." % (page["name"], page["summary"]))
        elif s["title"] == "SEE ALSO":
            continue
        else:
            out += ["", words.get(s["title"], s["title"].capitalize()) + ":"]
            for l in lines:
                out.append(("  " + l) if l.strip() else "")
    return "\n".join(out).rstrip("\n") + "\n"


def main():
    pages_path, folder, date = sys.argv[1:4]
    os.makedirs(folder, exist_ok=True)
    for page in parse(pages_path):
        base = os.path.join(folder, page["name"])
        if page["language"]:
            # Another language's text: its --help only (NAME.LANG.help); the manual page is the English.
            with open(base + "." + page["language"] + ".help", "w", encoding="utf-8") as f:
                f.write(to_help(page))
            continue
        with open(base + "." + page["section"], "w", encoding="utf-8") as f:
            f.write(to_roff(page, date))
        with open(base + ".help", "w", encoding="utf-8") as f:
            f.write(to_help(page))


if __name__ == "__main__":
    main()
