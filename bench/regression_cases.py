#!/usr/bin/python3
"""Generated cases for the one-off regression comparison of two rodheat binaries
(bench/run_regression.sh): seeded, so the same arguments always give the same
files.

  regression_cases.py console DIR DECKS CASES SEED
      DECKS classic decks of CASES cases each (DIR/NNNNN/rodheat.in and its
      answers): physical cases, and in most decks a last case that meets an
      arithmetic fault (invalid, divide by zero, overflow, real-power and
      logarithm errors), which ends the classic run.
  regression_cases.py deck FILE CASES SEED
      one classic deck for `rodheat run`: physical cases mixed with inputs at
      the edges of single precision, which the input checks let through and
      which end in faults of the model or finish.
"""
import random
import sys

# Inputs in case-record order.
NAMES = ["QLIN", "HFILM", "TBULK", "DPEL", "DROD", "CLTHK", "XHE", "XXE", "FDF", "PCON",
         "ISS", "ALPHA", "EMFUEL", "EMCLAD", "EMPC", "HMEYER", "RPEL", "RCLAD", "GAP"]

# Changes that make a case meet a fault in the model (none is refused by the
# classic console, which checks nothing).
FAULTS = [
    {"HFILM": 0},                              # divide by zero
    {"CLTHK": 0.3},                            # logarithm of a negative number
    {"EMFUEL": 0},                             # divide by zero
    {"TBULK": -1000},                          # real power of a negative base
    {"PCON": 0, "HMEYER": 0},                  # zero over zero: invalid
    {"PCON": 1000, "RPEL": 0, "RCLAD": 0},     # divide by zero
    {"GAP": -0.05},                            # overflow
    {"QLIN": 3e38},                            # overflow
    {"HFILM": 1e-38},                          # overflow
    {"DPEL": 0},                               # divide by zero
    {"XHE": 0, "XXE": 0, "PCON": -1},          # floored gases
    {"QLIN": -8},                              # negative heat
    {"TBULK": 1e30},                           # overflow through powers
    {"EMCLAD": 0, "PCON": 500},                # divide by zero, closed gap
]

EDGES = [0.0, -0.0, 1e-30, -1e-30, 1e30, -1e30, 3.4e38, -3.4e38, 1e-45, 1.0, -1.0, 1e15, 1e-15]


def physical(rng):
    while True:
        dpel = rng.uniform(0.32, 0.38)
        clthk = rng.uniform(0.020, 0.030)
        gap = rng.uniform(0.002, 0.010)
        smallest = max(0.36, dpel + 2 * clthk + gap + 0.001)
        if smallest <= 0.44:
            break
    helium = 1.0 if rng.random() < 0.2 else rng.uniform(0.5, 1.0)
    return {
        "QLIN": rng.uniform(2, 15), "HFILM": rng.uniform(3000, 8000),
        "TBULK": rng.uniform(540, 620), "DPEL": dpel, "DROD": rng.uniform(smallest, 0.44),
        "CLTHK": clthk, "XHE": helium, "XXE": 1 - helium, "FDF": rng.uniform(1, 1.1),
        "PCON": 0 if rng.random() < 0.5 else rng.uniform(100, 2000),
        "ISS": 1 if rng.random() < 0.2 else 0, "ALPHA": rng.uniform(0.5, 2),
        "EMFUEL": rng.uniform(0.5, 0.95), "EMCLAD": rng.uniform(0.5, 0.95),
        "EMPC": rng.uniform(0.3, 0.7), "HMEYER": rng.uniform(20000, 80000),
        "RPEL": rng.uniform(10, 80), "RCLAD": rng.uniform(5, 40), "GAP": gap,
    }


def text(name, value):
    if name == "ISS":
        return str(int(value))
    return "%.7g" % value


def line(case):
    return " ".join(text(n, case[n]) for n in NAMES) + "\n"


def edge_case(rng):
    case = physical(rng)
    for name in rng.sample([n for n in NAMES if n != "ISS"], rng.randint(1, 3)):
        case[name] = rng.choice(EDGES) if rng.random() < 0.7 else case[name] * rng.uniform(-100, 100)
    return case


def console(directory, decks, cases, seed):
    import os
    rng = random.Random(seed)
    for d in range(decks):
        path = os.path.join(directory, "%05d" % d)
        os.makedirs(path, exist_ok=True)
        lines = [line(physical(rng)) for _ in range(cases - 1)]
        if rng.random() < 0.8:
            case = physical(rng)
            case.update(rng.choice(FAULTS))
            lines.append(line(case))
        else:
            lines.append(line(physical(rng)))
        with open(os.path.join(path, "rodheat.in"), "w") as f:
            f.writelines(lines)
        with open(os.path.join(path, "answers"), "w") as f:
            f.write("1\n" * cases + "0\n")


def deck(path, cases, seed):
    rng = random.Random(seed)
    with open(path, "w") as f:
        for _ in range(cases):
            r = rng.random()
            if r < 0.7:
                case = physical(rng)
            elif r < 0.85:
                case = physical(rng)
                case.update(rng.choice(FAULTS))
            else:
                case = edge_case(rng)
            f.write(line(case))


if __name__ == "__main__":
    if sys.argv[1] == "console":
        console(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    else:
        deck(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
