// The round view's tables of a step's values, one row a value: its name, its hexadecimal digits
// and its bits. A step changes them cell by cell: the digits' text and the bits' runs in place,
// a name's elements only when its HTML changes, rows added or taken away at the end, so that a
// step parses no HTML for the values and the browser redraws only the cells whose text changed.
import { bitRuns, drawBits, el } from './dom.js';
import { bringChildren } from './redraw.js';

const namesShown = new WeakMap(); // a row's name cell -> the HTML of the name it shows

// A value's row: name is HTML; label, when given, names the value for screen readers (otherwise
// a table beside names it); bits are shown a space after every group, each bit marked with
// kinds[i] (a class name, '' for none; kinds may be null).
export const valueRow = (name, hex, label, bits, kinds, group) => ({ name, hex, label, runs: bitRuns(bits, kinds, group) });

function drawName(cell, html) {
  if (namesShown.get(cell) === html) return;
  const template = document.createElement('template');
  template.innerHTML = html;
  bringChildren(cell, template.content);
  namesShown.set(cell, html);
}

function drawHex(cell, hex, label) {
  const set = (name, value) => {
    if (value === null) cell.removeAttribute(name);
    else if (cell.getAttribute(name) !== value) cell.setAttribute(name, value);
  };
  set('aria-label', label || null);
  set('aria-hidden', label ? null : 'true');
  if (!cell.firstChild) cell.append(hex);
  else if (cell.firstChild.nodeValue !== hex) cell.firstChild.nodeValue = hex;
}

const emptyRow = () => el('tr', {},
  el('th', { scope: 'row' }), el('td', { class: 'hex' }), el('td', {}, el('span', { class: 'bits', 'aria-hidden': 'true' })));

// Draws the table { caption, rows } (or none, when null) in container, changing the one there.
export function drawValueTable(container, table) {
  if (!table) {
    container.replaceChildren();
    return;
  }
  let shown = container.querySelector('table');
  if (!shown) {
    shown = el('table', { class: 'values detail' }, el('caption'), el('tbody'));
    container.replaceChildren(shown);
  }
  if (shown.caption.textContent !== table.caption) shown.caption.textContent = table.caption;
  const body = shown.tBodies[0];
  while (body.rows.length > table.rows.length) body.lastElementChild.remove();
  while (body.rows.length < table.rows.length) body.append(emptyRow());
  table.rows.forEach(({ name, hex, label, runs }, i) => {
    const [nameCell, hexCell, bitsCell] = body.rows[i].cells;
    drawName(nameCell, name);
    drawHex(hexCell, hex, label);
    drawBits(bitsCell.firstChild, runs);
  });
}
