// Small helpers for building the views: elements from a tag, attributes and children; escaped
// text for the HTML strings of the larger tables; hexadecimal digits and bits written as each other
// for the bit grids and the values' text.

// el('td', {class: 'hex', 'aria-label': 'L1'}, 'F0AA') makes <td class="hex" aria-label="L1">.
// Attributes set to false, null or undefined are left out; on* attributes become listeners.
export function el(tag, attributes, ...children) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes || {})) {
    if (value === false || value === null || value === undefined) continue;
    if (name.startsWith('on')) element.addEventListener(name.slice(2), value);
    else if (value === true) element.setAttribute(name, '');
    else element.setAttribute(name, String(value));
  }
  for (const child of children.flat()) {
    if (child === null || child === undefined || child === false) continue;
    element.append(child instanceof Node ? child : String(child));
  }
  return element;
}

const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
export const escape = (text) => String(text).replace(/[&<>"']/g, (c) => escapes[c]);

// '5A' -> '01011010' (spaces between digits left out): display only, the module computed the
// value.
export function bitsOf(hex) {
  let bits = '';
  for (const digit of hex.replace(/ /g, '')) bits += parseInt(digit, 16).toString(2).padStart(4, '0');
  return bits;
}

// '01011010' -> '5A', four bits a digit: display only, the module computed the value.
export function hexOfBits(bits) {
  let hex = '';
  for (let i = 0; i < bits.length; i += 4) hex += parseInt(bits.slice(i, i + 4), 2).toString(16).toUpperCase();
  return hex;
}

// The bits (a string of 0 and 1) as runs of text that share a mark kind (kinds[i], a class name,
// or '' for none): { kind, text }, with a space after every `group` bits, which is never marked.
export function bitRuns(bits, kinds, group) {
  const runs = [];
  let run = null;
  for (let i = 0; i < bits.length; ++i) {
    const kind = (kinds && kinds[i]) || '';
    if (i > 0 && i % group === 0) {
      if (run.kind) runs.push((run = { kind: '', text: '' }));
      run.text += ' ';
    }
    if (!run || run.kind !== kind) runs.push((run = { kind, text: '' }));
    run.text += bits[i];
  }
  return runs;
}

// The bits as text, each run of bits that share a mark kind in one <mark>; returns HTML. Plain
// text with few elements keeps a step's redraw within a frame. Hidden from screen readers: the
// value's hexadecimal text beside it carries the name.
export function markedBits(bits, kinds, group) {
  const runs = bitRuns(bits, kinds, group).map(({ kind, text }) => (kind ? `<mark class="${kind}">${text}</mark>` : text));
  return `<span class="bits" aria-hidden="true">${runs.join('')}</span>`;
}

// Brings a span that markedBits wrote to new runs: each run's text is changed in place while the
// runs keep their kinds, and the span's children are made anew when they do not.
export function drawBits(span, runs) {
  const nodes = span.childNodes;
  const kindOf = (node) => (node.nodeType === Node.TEXT_NODE ? '' : node.nodeName === 'MARK' ? node.className : null);
  if (nodes.length !== runs.length || runs.some((run, i) => kindOf(nodes[i]) !== run.kind)) {
    span.replaceChildren(...runs.map(({ kind, text }) => (kind ? el('mark', { class: kind }, text) : text)));
    return;
  }
  runs.forEach(({ kind, text }, i) => {
    const node = kind ? nodes[i].firstChild : nodes[i];
    if (node.nodeValue !== text) node.nodeValue = text;
  });
}

// The kinds of mark of the bits that differ from the bits of before; none without before.
export const changeKinds = (bits, before) => (before ? Array.from(bits, (bit, i) => (bit !== before[i] ? 'changed' : '')) : null);

// The bits with those that differ from the bits of before (if given) marked.
export const bitGrid = (bits, before, group) => markedBits(bits, changeKinds(bits, before), group);

// How many of two equal-length strings of bits differ.
export function changedBits(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) ++count;
  return count;
}

// A short message next to a field, tied to it by aria-describedby; empty text removes it.
export function fieldMessage(field, text) {
  const id = field.id + '-message';
  let message = document.getElementById(id);
  if (!message) {
    message = el('span', { id, class: 'field-message', role: 'alert' });
    field.insertAdjacentElement('afterend', message);
  }
  message.textContent = text || '';
  message.hidden = !text;
  if (text) {
    field.setAttribute('aria-invalid', 'true');
    field.setAttribute('aria-describedby', id);
  } else {
    field.removeAttribute('aria-invalid');
    field.removeAttribute('aria-describedby');
  }
}
