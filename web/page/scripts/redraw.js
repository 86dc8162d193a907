// Redraws a view's tables from new HTML while keeping their elements: what is shown is brought to
// the new HTML in place, its text, attributes and children changed only where they differ, and a
// table's rows are parsed only when their HTML changes. The browser then lays out and paints only
// what a step changed, and what was added around the tables (the export bars) stays.
const rowsShown = new WeakMap(); // a row drawn by drawRows -> its HTML
const tablesShown = new WeakMap(); // a container of drawRows -> the HTML of its table's head

function bringTo(element, fresh) {
  for (const { name } of [...element.attributes]) if (!fresh.hasAttribute(name)) element.removeAttribute(name);
  for (const { name, value } of fresh.attributes) if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  bringChildren(element, fresh);
}

// Brings the element's children to those of fresh (an element or a fragment), whose nodes it may
// take.
export function bringChildren(element, fresh) {
  const wanted = [...fresh.childNodes];
  wanted.forEach((node, i) => {
    const mine = element.childNodes[i];
    if (!mine) element.append(node);
    else if (mine.nodeName !== node.nodeName) mine.replaceWith(node);
    else if (mine.nodeType === Node.ELEMENT_NODE) bringTo(mine, node);
    else if (mine.nodeValue !== node.nodeValue) mine.nodeValue = node.nodeValue;
  });
  while (element.childNodes.length > wanted.length) element.lastChild.remove();
}

const parsed = (html) => {
  const template = document.createElement('template');
  template.innerHTML = html;
  return template.content.firstElementChild;
};

// Draws in container the table whose HTML without its body's rows is tableHtml (ending in
// <tbody></tbody></table>) and whose body rows are rowsHtml, one HTML string a row.
export function drawRows(container, tableHtml, rowsHtml) {
  let table = container.querySelector('table');
  if (!table) {
    container.innerHTML = tableHtml;
    table = container.querySelector('table');
  } else if (tablesShown.get(container) !== tableHtml) {
    bringTo(table, parsed(tableHtml));
  }
  tablesShown.set(container, tableHtml);
  const body = table.tBodies[0];
  rowsHtml.forEach((html, i) => {
    const shown = body.rows[i];
    if (shown && rowsShown.get(shown) === html) return;
    const fresh = parsed(html);
    if (shown) bringTo(shown, fresh);
    else body.append(fresh);
    rowsShown.set(shown ?? fresh, html);
  });
  while (body.rows.length > rowsHtml.length) body.lastElementChild.remove();
}
