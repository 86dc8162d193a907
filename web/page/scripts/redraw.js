// Redraws a view's tables from new HTML while keeping their elements: each table is brought to the
// new one in place, its text, attributes and rows changed only where they differ. The browser then
// lays out and paints only what a step changed, and what was added around the tables (the export
// bars) stays. Where the tables themselves come or go, the HTML replaces the container's content.
function bringTo(element, fresh) {
  for (const { name } of [...element.attributes]) if (!fresh.hasAttribute(name)) element.removeAttribute(name);
  for (const { name, value } of fresh.attributes) if (element.getAttribute(name) !== value) element.setAttribute(name, value);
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

export function redrawTables(container, html) {
  const template = document.createElement('template');
  template.innerHTML = html;
  const shown = container.querySelectorAll('table');
  const fresh = template.content.querySelectorAll('table');
  if (shown.length === 0 || shown.length !== fresh.length) container.innerHTML = html;
  else shown.forEach((table, i) => bringTo(table, fresh[i]));
}
