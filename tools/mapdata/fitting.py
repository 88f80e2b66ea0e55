"""Which island goes into which entry of the files the built-in lists describe.

Pure logic, no geometry: islands are (key, prefecture, area) and every
prefecture's islands are handed out largest first, entry by entry.
"""


class NotEnoughIslands(Exception):
    pass


def fit_slots(slot_prefectures, islands, skip=()):
    """Assigns islands to slots in order.

    slot_prefectures: the prefecture index of each slot; slots whose position
    is in `skip` (or whose prefecture has no islands to give, like 99) are
    left as None. islands: {prefecture: [key, ...] largest first}, consumed
    from the front. Returns the list of keys (None for skipped slots)."""
    out = []
    for position, p in enumerate(slot_prefectures):
        if position in skip:
            out.append(None)
            continue
        queue = islands.get(p)
        if queue is None:
            raise NotEnoughIslands("slot %d: no islands of prefecture %d" % (position, p))
        if not queue:
            raise NotEnoughIslands("slot %d: prefecture %d has run out of islands" % (position, p))
        out.append(queue.pop(0))
    return out


def largest_first(items):
    """{prefecture: [key, ...]} from (key, prefecture, area), largest area first."""
    by_pref = {}
    for key, p, area in sorted(items, key=lambda t: (-t[2], t[0])):
        by_pref.setdefault(p, []).append(key)
    return by_pref
