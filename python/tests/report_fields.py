"""The classic report read back: its E10.4 fields, and the same form made from
a value, to compare the package's values with the report field by field."""

from decimal import ROUND_HALF_UP, Decimal
import re

_FIELD = re.compile(r"-?\.\d{4}E[+-]\d{2}")

# Report labels of the result blocks that name a result quantity, by block;
# BULK TEMP is the input TBULK again.
_SURFACE = {"dean": "TSD", "ross_stoute": "TSR", "weisman_mcdonald": "TSW"}
_LABELS = {"CLAD OD TEMP": "TCO", "CLAD ID TEMP": "TCI", "T 3/4": "T34", "T 1/2": "T12",
           "T 1/4": "T14"}
_BLOCK_TITLES = {"DEANS": "dean", "ROSS/STOUTE": "ross_stoute",
                 "WEISMAN/McDONALD": "weisman_mcdonald"}


def e10_4(value):
    """A value as the report's E10.4 field shows it, without the leading
    blank: its exact binary value rounded to four significant digits, an
    exact half away from zero, as ".dddd" and a two-digit power of ten."""
    exact = Decimal(value)
    if exact == 0:
        return ".0000E+00"
    exponent = exact.adjusted() + 1  # |value| = 0.dddd... x 10**exponent
    digits = int(abs(exact).scaleb(4 - exponent).quantize(Decimal(1), rounding=ROUND_HALF_UP))
    if digits == 10000:
        digits, exponent = 1000, exponent + 1
    sign = "-" if exact < 0 else ""
    return f"{sign}.{digits:04d}E{exponent:+03d}"


def report_cases(report):
    """Each case of a report as {block: {quantity: field text}} for the blocks
    "dean", "ross_stoute" and "weisman_mcdonald"."""
    cases = []
    block = None
    labels = []
    for line in report.replace("\r\n", "\n").split("\n"):
        if "THERMAL MODEL FOR FUEL ROD" in line:
            cases.append({})
            block = None
        elif "RESULTS FOR" in line:
            title = line.split("RESULTS FOR")[1].split()[0]
            block = _BLOCK_TITLES[title]
            cases[-1][block] = {}
        elif block and _FIELD.search(line):
            for label, field in zip(labels, _FIELD.findall(line), strict=True):
                name = _SURFACE[block] if label == "PEL SURF TEMP" else _LABELS.get(label, label)
                if name != "BULK TEMP":
                    cases[-1][block][name] = field
        elif line.strip():
            labels = re.split(r"\s{2,}", line.strip())
    return cases
