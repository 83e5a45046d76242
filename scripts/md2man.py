#!/usr/bin/env python3
"""md2man.py IN.md OUT.N VERSION: turns the small Markdown of docs/man/ into a man page.

The first line is "% NAME(SECTION) summary"; "# " starts a section, "## " a subsection,
"- term: text" items and "| term | text |" rows become tagged paragraphs, ``` fences
literal blocks; `code` is set bold, *words* italic. Anything else is running text.
"""
import re
import sys


def inline(text):
    text = text.replace("\\", "\\e")
    text = re.sub(r"`([^`]+)`", r"\\fB\1\\fR", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"\\fB\1\\fR", text)
    text = re.sub(r"\*([^*]+)\*", r"\\fI\1\\fR", text)
    text = re.sub(r"\[([^\]]+)\]\([^)]+\)", r"\1", text)
    return text.replace("-", "\\-")


def line_safe(text):
    # A line may not start with a control character of roff.
    return "\\&" + text if text[:1] in (".", "'") else text


def convert(lines, version):
    head = re.match(r"^% (\S+)\((\d)\) (.*)$", lines[0])
    if not head:
        sys.exit("md2man: the first line must be '% NAME(SECTION) summary'")
    name, section, summary = head.groups()
    out = ['.TH "%s" "%s" "" "Tsumugi %s" "Tsumugi"' % (name.upper(), section, version),
           ".SH NAME", "%s \\- %s" % (name.replace("-", "\\-"), inline(summary))]
    literal = False
    for raw in lines[1:]:
        line = raw.rstrip("\n")
        if line.startswith("```"):
            out.append(".EE" if literal else ".EX")
            literal = not literal
            continue
        if literal:
            out.append(line_safe(line.replace("\\", "\\e")))
            continue
        if not line.strip():
            out.append(".PP")
        elif line.startswith("## "):
            out.append('.SS "%s"' % line[3:])
        elif line.startswith("# "):
            out.append(".SH %s" % line[2:].upper())
        elif line.startswith("|"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if all(re.fullmatch(r":?-+:?", c) for c in cells) or len(cells) < 2:
                continue
            out += [".TP", line_safe(inline(cells[0])), line_safe(inline(" ".join(cells[1:])))]
        elif re.match(r"^- .+?: ", line):
            term, text = line[2:].split(": ", 1)
            out += [".TP", line_safe(inline(term)), line_safe(inline(text))]
        else:
            out.append(line_safe(inline(line.strip())))
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: md2man.py IN.md OUT VERSION")
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.readlines()
    text = convert(lines, sys.argv[3])
    tmp = sys.argv[2] + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    import os
    os.replace(tmp, sys.argv[2])


if __name__ == "__main__":
    main()
