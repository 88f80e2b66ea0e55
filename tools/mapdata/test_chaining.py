import unittest

from chaining import chain


def covered(lines):
    out = []
    for line in lines:
        for a, b in zip(line, line[1:]):
            out.append(frozenset((a, b)))
    return sorted(out, key=sorted)


class ChainTest(unittest.TestCase):
    CASES = [
        # name, edges, polylines expected
        ("a path in pieces", [(1, 2), (3, 4), (2, 3)], 1),
        ("a closed loop", [(1, 2), (2, 3), (3, 1)], 1),
        ("a T junction", [(0, 1), (1, 2), (1, 3)], 2),
        ("a cross", [(0, 9), (1, 9), (2, 9), (3, 9)], 2),
        ("two separate paths", [(1, 2), (2, 3), (7, 8)], 2),
        ("a theta", [(1, 2), (2, 3), (3, 4), (4, 1), (1, 3)], 1),
        ("three prefectures meeting twice", [(1, 2), (2, 3), (1, 4), (4, 3), (1, 5), (5, 3)], 1),
        ("a star of three and a loop", [(0, 1), (0, 2), (0, 3), (5, 6), (6, 7), (7, 5)], 3),
    ]

    def test_every_edge_once_in_the_fewest_polylines(self):
        for name, edges, expected in self.CASES:
            with self.subTest(name):
                lines = chain(edges)
                self.assertEqual(len(lines), expected)
                self.assertEqual(covered(lines), sorted((frozenset(e) for e in edges), key=sorted))

    def test_loops_and_duplicates_of_a_point_are_dropped(self):
        self.assertEqual(chain([(1, 1)]), [])


if __name__ == "__main__":
    unittest.main()
