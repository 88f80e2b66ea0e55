import struct
import unittest

import fitting
import mapunits


class MapUnitsTest(unittest.TestCase):
    def test_truncates_toward_zero(self):
        self.assertEqual(mapunits.to_map(128.0, 29.666666), (2800000, 4449999))
        self.assertEqual(mapunits.to_map(138.123456789, 37.0), (3812345, 5550000))

    def test_ring_drops_repeats_and_the_closing_point(self):
        ring = [(130.0, 33.0), (130.000001, 33.0), (130.1, 33.0), (130.1, 33.1), (130.0, 33.0)]
        self.assertEqual(mapunits.ring_to_map(ring), [(3000000, 4950000), (3010000, 4950000), (3010000, 4965000)])
        self.assertEqual(len(mapunits.ring_to_map(ring[:3] + ring[:1], closed=False)), 3)

    def test_record_layout(self):
        self.assertEqual(mapunits.record([(1, -2)]), struct.pack("<iii", 1, 1, -2))


class FittingTest(unittest.TestCase):
    def test_largest_first_per_prefecture_in_slot_order(self):
        islands = fitting.largest_first([("a", 5, 3.0), ("b", 5, 9.0), ("c", 7, 1.0), ("d", 5, 4.0)])
        self.assertEqual(fitting.fit_slots([5, 99, 7, 5], islands, skip={1}), ["b", None, "c", "d"])
        self.assertEqual(islands[5], ["a"])  # left for the next list

    def test_running_out_is_an_error(self):
        with self.assertRaises(fitting.NotEnoughIslands):
            fitting.fit_slots([7, 7], fitting.largest_first([("c", 7, 1.0)]))
        with self.assertRaises(fitting.NotEnoughIslands):
            fitting.fit_slots([3], {})


if __name__ == "__main__":
    unittest.main()
