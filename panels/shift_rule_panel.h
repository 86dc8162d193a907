// Command logic of the shift-rule panel.
#pragma once

// Reverses the shift schedule if reverseChecked, else exchanges its halves if swapChecked, else
// leaves it alone.
void ApplyShiftRule(bool reverseChecked, bool swapChecked);
