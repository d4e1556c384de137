#!/usr/bin/python3
"""The help document is valid HTML to tidy, stands alone (no script, nothing loaded from
elsewhere, no link but to its own sections and the website), has a table of contents, and
shows every caption of the program's forms and tune menu as the program does, access key
underlined and double spaces kept, with each tune beside the file the program opens for it.
Usage: check_help_document.py <document> <src folder> <website> <tidy>"""
import html
import re
import subprocess
import sys
from html.parser import HTMLParser
from pathlib import Path

document, source, website, tidy = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], sys.argv[4]
text = document.read_text(encoding="utf-8")
failures = []

if not Path(tidy).is_file():
    sys.exit(f"FAIL: no HTML checker: {tidy} (Debian's tidy)")
# tidy answers 0 when it found nothing at all, 1 for warnings and 2 for errors.
checked = subprocess.run([tidy, "-errors", "-quiet", str(document)], capture_output=True, text=True)
if checked.returncode != 0:
    shown = subprocess.run([tidy, "-quiet", "-output", "/dev/null", str(document)],
                           capture_output=True, text=True)
    failures.append(f"tidy answered {checked.returncode}:\n{checked.stderr}{shown.stderr}")


class Collector(HTMLParser):
    """The ids, links, outside references and headings of a page."""

    def __init__(self):
        super().__init__()
        self.ids, self.links, self.outside, self.headings = set(), [], [], []
        self.styles = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name == "id":
                self.ids.add(value)
            elif name == "href":
                self.links.append(value)
            elif name == "src" or name.startswith("on") or name == "srcset":
                self.outside.append(f"<{tag} {name}>")
            elif name == "style":
                self.styles.append(value)
        if tag in ("script", "link", "iframe", "object", "embed", "base", "img", "audio", "video"):
            self.outside.append(f"<{tag}>")
        if re.fullmatch(r"h[1-6]", tag):
            self.headings.append(tag)

    def handle_data(self, data):
        if self.lasttag == "style":
            self.styles.append(data)


page = Collector()
page.feed(text)
for link in page.links:
    if link.startswith("#"):
        if link[1:] not in page.ids:
            failures.append(f"the link {link} leads to no id")
    elif link != website:
        failures.append(f"the link {link} leads away from the document and is not the website")
if website not in page.links:
    failures.append(f"the website {website} is not linked")
failures += [f"{what} loads or runs something" for what in page.outside]
failures += [f"a style loads something: {s.strip()[:60]}" for s in page.styles
             if "url(" in s or "@import" in s]
if page.headings.count("h1") != 1:
    failures.append(f"the document has {page.headings.count('h1')} first-level headings, not 1")
contents = [link for link in page.links if link.startswith("#")]
if len(contents) < 5:
    failures.append("the document has no table of contents")


def shown(caption):
    """A caption as the document shows it: the letter after & underlined, the rest as text."""
    pieces = re.split(r"&(.)", caption)
    return "".join(f"<u>{html.escape(p, quote=False)}</u>" if i % 2 else html.escape(p, quote=False)
                   for i, p in enumerate(pieces))


def literals(pattern, path):
    return re.findall(pattern, (source / path).read_text(encoding="utf-8"))


designs = "resources/MainWindowDesign.cpp", "resources/BootOptionsDesign.cpp"
captions = []
for design in designs:
    captions += literals(r'\.caption = u"([^"]+)"', design)
    captions += literals(r'commandButton\(u"\w+", u"([^"]+)"', design)
    captions += literals(r'rebootType\(\d, u"([^"]+)"', design)
tunes = literals(r'tune\(\d, u"([^"]+)"\)', designs[0])
# Never shown: the hidden top of the menu, the separator, and two captions replaced before
# every pop-up.
hidden = {"&Menu", "-", "&About this application", "Application &help"}
shown_captions = [c for c in captions + tunes if c not in hidden]
if len(shown_captions) < 20:
    failures.append(f"only {len(shown_captions)} captions found in the designs: {shown_captions}")
for caption in shown_captions:
    if f'<span class="caption">{shown(caption)}</span>' not in text:
        failures.append(f'the caption "{caption}" is not shown as <span class="caption">'
                        f"{shown(caption)}</span>")

media = re.findall(r'u"\\\\Media\\\\([^"]+)"', (source / "main_window/AudioTest.cpp").read_text())
for index, name in enumerate(media, start=1):
    row = (f'<td><span class="caption">{shown(tunes[index])}</span></td>'
           f"<td><code>{html.escape(name)}</code></td>")
    if row not in text:
        failures.append(f"the tunes table lacks the row {row}")

for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
if failures:
    sys.exit(1)
print(f"help document: valid, self-contained, {len(shown_captions)} captions and {len(media)} tunes")
