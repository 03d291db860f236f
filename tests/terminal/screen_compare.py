"""Compares what a tmux pane shows with a kronobal-script snapshot, cell for cell."""
from tmux_harness import pc_color


def differences(cells, shot, top=0, left=0, first_row=1):
    """Where the pane's cells differ from the snapshot: the character of every cell, the
    background of every cell and the text colour of every cell that shows a character.
    The snapshot's row `first_row` is expected at pane row `top`, column 1 at `left`."""
    width = 80 // shot["cols"]
    found = []
    for row in range(first_row, 26):
        line = cells[top + row - first_row]
        for column in range(shot["cols"]):
            cell = line[left + column * width]
            char = shot["text"][row - 1][column]
            fg = int(shot["fg"][row - 1][column], 16)
            bg = int(shot["bg"][row - 1][column], 16)
            shown_fg = None if cell.fg is None else pc_color(cell.fg)
            shown_bg = None if cell.bg is None else pc_color(cell.bg)
            if cell.char != char or shown_bg != bg or (char != " " and shown_fg != fg):
                found.append("row %d column %d: shows %r fg=%s bg=%s, the PC has %r fg=%d bg=%d"
                             % (row, column + 1, cell.char, shown_fg, shown_bg, char, fg, bg))
    return found
