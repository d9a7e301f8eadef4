"""Rules of the content that the generator obeys and the validator checks."""

ANSWER_PLACES = 4  # fragments in a split-word answer row


def joins(word, fragments, limit=ANSWER_PLACES):
    """How many ways the word can be joined from the fragments, each used at most once and at
    most `limit` of them; a split word must have exactly one way, its own."""
    def count(at, used, depth):
        if at == len(word):
            return 1
        if depth == limit:
            return 0
        return sum(count(at + len(f), used | {i}, depth + 1)
                   for i, f in enumerate(fragments) if i not in used and f and word.startswith(f, at))

    return count(0, frozenset(), 0)
