// A table's cells as CSV (RFC 4180): one record a row of the table (its header rows included), the
// fields separated by commas, records by CRLF, and a field quoted when it holds a comma, a quote or
// a line break (a quote inside doubled). A cell that spans columns is followed by empty fields, so
// the columns below it stay in line.

// The text a reader sees in a cell, its runs of white space as one space.
const cellText = (cell) => cell.innerText.replace(/\s+/g, ' ').trim();

// A table out of sight may not be rendered (content-visibility: auto on it or a box around it), and
// has no rendered text then: for the read, those boxes are rendered as on the screen, so that the
// CSV is the same wherever the table is.
function whileRendered(element, read) {
  const skipping = [];
  for (let box = element; box; box = box.parentElement) {
    if (getComputedStyle(box).contentVisibility === 'auto') skipping.push(box);
  }
  for (const box of skipping) box.style.contentVisibility = 'visible';
  try {
    return read();
  } finally {
    for (const box of skipping) box.style.removeProperty('content-visibility');
  }
}

export function tableRows(table) {
  return whileRendered(table, () => Array.from(table.rows, (row) =>
    Array.from(row.cells).flatMap((cell) => [cellText(cell), ...Array(Math.max(cell.colSpan - 1, 0)).fill('')])));
}

const field = (text) => (/[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text);

export const csvOf = (rows) => rows.map((row) => row.map(field).join(',')).join('\r\n') + '\r\n';
