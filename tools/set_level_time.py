#!/usr/bin/env python3
"""Sets the countdown of one level so the paced demo bot passes it at PACE and fails it one
rung slower on the difficulty table's ladder (see data/levels/README.md).

    python3 tools/set_level_time.py build/glimmerfold 12 2.4

It plays the level headless with the bot (seeded as the table seeds it) and writes the
`time` line of data/levels/Level12.txt, and the seconds in its second comment line, in place.
"""
import os
import re
import subprocess
import sys
import tempfile

LADDER = [4.0, 3.6, 3.3, 3.0, 2.8, 2.6, 2.4, 2.2, 2.0, 1.9, 1.8, 1.7,
          1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5]
HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(HERE, '..', 'data', 'levels')


def with_time(text, ticks):
    return re.sub(r'^time +\d+', f'time {ticks}', text, count=1, flags=re.M)


def passes(game, level, text, pace, work):
    with open(os.path.join(work, f'Level{level}.txt'), 'w') as f:
        f.write(text)
    run = subprocess.run([game, '--headless', '--bot', '--pace', str(pace), '--level', str(level),
                          '--seed', str(1000 + level), '--set', f'levels_dir={work}',
                          '--data-dir', os.path.join(work, 'data')],
                         capture_output=True, text=True)
    return run.stdout.startswith('completed')


def least_ticks(game, level, text, pace, work):
    """The fewest ticks with which the level is still completed at `pace`, or None."""
    lo, hi = 60, 60 * 240
    if not passes(game, level, with_time(text, hi), pace, work):
        return None
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if passes(game, level, with_time(text, mid), pace, work):
            hi = mid
        else:
            lo = mid
    return hi


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    game, level, pace = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    if pace not in LADDER or LADDER.index(pace) == 0:
        sys.exit(f'PACE must be a rung of the ladder below its top: {LADDER[1:]}')
    path = os.path.join(LEVELS, f'Level{level}.txt')
    text = open(path).read()
    slower = LADDER[LADDER.index(pace) - 1]
    with tempfile.TemporaryDirectory() as work:
        need = least_ticks(game, level, text, pace, work)
        if need is None:
            sys.exit(f'Level{level} is not completed at {pace} s a shot with any time: something else stops it')
        more = least_ticks(game, level, text, slower, work)
        ticks = (need + more) // 2 if more and more > need + 1 else need
    text = with_time(text, ticks)
    text = re.sub(r'(\d+) seconds\.', f'{ticks // 60} seconds.', text, count=1)
    open(path, 'w').write(text)
    print(f'Level{level}: time {ticks} (passes at {pace} s with {need} ticks or more'
          + (f', at {slower} s with {more})' if more else f'; {slower} s fails by something else)'))


if __name__ == '__main__':
    main()
