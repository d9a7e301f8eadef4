"""Lays out a small crossword from a theme's words.

Every word crosses at least one other, crossing letters agree, no two letters touch unless they
belong to one word, and each word keeps at least one square of its own, so no word can be filled
by its neighbours alone. Among many seeded attempts the most compact layout wins.
"""

import random

ACROSS = 0
DOWN = 1
_STEP = {ACROSS: (0, 1), DOWN: (1, 0)}


class Placement:
    __slots__ = ("letters", "row", "col", "orientation")

    def __init__(self, letters, row, col, orientation):
        self.letters = letters
        self.row = row
        self.col = col
        self.orientation = orientation

    def cells(self):
        dr, dc = _STEP[self.orientation]
        return [(self.row + dr * i, self.col + dc * i) for i in range(len(self.letters))]


class _Grid:
    def __init__(self):
        self.letters = {}  # (row, col) -> letter
        self.used = {}  # (row, col) -> set of orientations through it
        self.placed = []
        self.bounds = None
        self.in_order = None  # the letters sorted by square, kept until the grid changes

    def crossings(self, word, row, col, orientation):
        """Number of squares the word would share, or -1 when it can't go there."""
        letters, used = self.letters, self.used
        if orientation == ACROSS:
            if (row, col - 1) in letters or (row, col + len(word)) in letters:
                return -1
            shared = 0
            c = col
            for ch in word:
                have = letters.get((row, c))
                if have is not None:
                    if have != ch or ACROSS in used[(row, c)]:
                        return -1
                    shared += 1
                elif (row + 1, c) in letters or (row - 1, c) in letters:
                    return -1
                c += 1
            return shared
        if (row - 1, col) in letters or (row + len(word), col) in letters:
            return -1
        shared = 0
        r = row
        for ch in word:
            have = letters.get((r, col))
            if have is not None:
                if have != ch or DOWN in used[(r, col)]:
                    return -1
                shared += 1
            elif (r, col + 1) in letters or (r, col - 1) in letters:
                return -1
            r += 1
        return shared

    def grown_bounds(self, word, row, col, orientation):
        dr, dc = _STEP[orientation]
        r1, c1 = row + dr * (len(word) - 1), col + dc * (len(word) - 1)
        if self.bounds is None:
            return (row, r1, col, c1)
        a, b, c, d = self.bounds
        return (min(a, row), max(b, r1), min(c, col), max(d, c1))

    def place(self, word, row, col, orientation):
        p = Placement(word, row, col, orientation)
        for cell, ch in zip(p.cells(), word):
            self.letters[cell] = ch
            self.used.setdefault(cell, set()).add(orientation)
        self.bounds = self.grown_bounds(word, row, col, orientation)
        self.placed.append(p)
        self.in_order = None

    def candidates(self, word):
        seen = set()
        at = {}
        for i, wc in enumerate(word):
            at.setdefault(wc, []).append(i)
        if self.in_order is None:
            self.in_order = sorted(self.letters.items())
        crossings = self.crossings
        for (r, c), ch in self.in_order:
            places = at.get(ch)
            if not places:
                continue
            used = self.used[(r, c)]
            if len(used) == 2:
                continue  # a crossing already: no third word through it
            across_free = ACROSS not in used
            for i in places:
                if across_free:
                    start = (r, c - i, ACROSS)
                    if start not in seen:
                        seen.add(start)
                        k = crossings(word, r, c - i, ACROSS)
                        if k > 0:
                            yield start, k
                else:
                    start = (r - i, c, DOWN)
                    if start not in seen:
                        seen.add(start)
                        k = crossings(word, r - i, c, DOWN)
                        if k > 0:
                            yield start, k


def _own_square_left(grid, p):
    return any(len(grid.used[cell]) == 1 for cell in p.cells())


def _attempt(words, rng, max_size, budget=300, branch=6, beat=None):
    """One seeded depth-first search: the most constrained word next, its best few spots first.

    With `beat` (longest side, area) of a layout found before, only smaller layouts are pursued:
    a grid's bounds never shrink as words are added.
    """
    order = sorted(words, key=lambda w: -len(w) + rng.random() * 3.0)
    grid = _Grid()
    grid.place(order[0], 0, 0, rng.choice((ACROSS, DOWN)))
    nodes = [0]

    def options(w):
        found = []
        for (r, c, o), k in grid.candidates(w):
            a, b, cc, d = grid.grown_bounds(w, r, c, o)
            h, wd = b - a + 1, d - cc + 1
            if h > max_size or wd > max_size:
                continue
            if beat is not None and (max(h, wd), h * wd) >= beat:
                continue
            found.append((h * wd + 2 * abs(h - wd) - 3 * k + rng.random() * 4.0, r, c, o))
        found.sort()
        return found

    def search(pending):
        if not pending:
            return True
        nodes[0] += 1
        if nodes[0] > budget:
            return False
        best_word, best_opts = None, None
        for w in pending:
            opts = options(w)
            # A word with nowhere to go yet may fit once others are down.
            if opts and (best_opts is None or len(opts) < len(best_opts)):
                best_word, best_opts = w, opts
        if best_word is None:
            return False
        rest = [w for w in pending if w is not best_word]
        for _, r, c, o in best_opts[:branch]:
            saved = (dict(grid.letters), {k: set(v) for k, v in grid.used.items()}, grid.bounds, grid.in_order)
            grid.place(best_word, r, c, o)
            if all(_own_square_left(grid, p) for p in grid.placed) and search(rest):
                return True
            grid.letters, grid.used, grid.bounds, grid.in_order = saved
            grid.placed.pop()
        return False

    return grid if search(order[1:]) else None


def layout(words, seed, attempts=120, max_size=10):
    """Best layout of all the words, as a list of placements with the top-left square at 0, 0."""
    rng = random.Random(seed)
    best = None
    for size in (max_size, max_size + 1):
        for _ in range(attempts):
            grid = _attempt(words, rng, size, beat=best[0][:2] if best else None)
            if grid is None:
                continue
            a, b, c, d = grid.bounds
            h, w = b - a + 1, d - c + 1
            shared = sum(1 for v in grid.used.values() if len(v) > 1)
            key = (max(h, w), h * w, -shared)
            if best is None or key < best[0]:
                best = (key, grid)
        if best is not None:
            break
    if best is None:
        raise ValueError("no crossword layout for %s" % ", ".join(words))
    grid = best[1]
    a, _, c, _ = grid.bounds
    out = [Placement(p.letters, p.row - a, p.col - c, p.orientation) for p in grid.placed]
    out.sort(key=lambda p: (p.row, p.col, p.orientation))
    return out


def layout_most(words, seed, minimum, attempts=40, max_size=10):
    """Lays out as many of the words as fit: all of them, else every set with one word fewer, and
    so on down to `minimum`. A theme lists its most telling words first, so the words at the end
    are the first to go.
    """
    import itertools

    for size in range(len(words), minimum - 1, -1):
        drops = sorted(itertools.combinations(range(len(words)), len(words) - size),
                       key=lambda d: sorted((-i for i in d)))
        for d in drops:
            pool = [w for i, w in enumerate(words) if i not in d]
            try:
                return layout(pool, seed, attempts=attempts if not d else 8, max_size=max_size)
            except ValueError:
                pass
    raise ValueError("no crossword layout of %d words from %s" % (minimum, ", ".join(words)))
