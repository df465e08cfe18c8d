#!/usr/bin/env python3
"""Draws the About box's 16 x 16 OK picture, a green tick, as a PNG. A PNG
keeps Qt from loading its SVG and other image plugins at start-up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'resources'))
import draw_icons  # noqa: E402

draw_icons.PALETTE['G'] = (0, 128, 0)
draw_icons.PALETTE['h'] = (96, 176, 96)

OK = [
    "................",
    "................",
    "...........h.GG.",
    "..........hGGGh.",
    ".........hGGGh..",
    "........hGGGh...",
    "..G....hGGGh....",
    ".hGGh.hGGGh.....",
    ".GGGGhGGGh......",
    "..hGGGGGh.......",
    "...hGGGh........",
    "....hGh.........",
    ".....h..........",
    "................",
    "................",
    "................",
]

if __name__ == '__main__':
    draw_icons.png(os.path.join(HERE, 'ok.png'), 16, 16, draw_icons.from_grid(OK))
