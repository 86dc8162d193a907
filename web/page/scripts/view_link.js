// A link to another view or step, with the changes to the page's state it makes: its address is
// the fragment they give, for a new tab, and a click makes them in place, keeping the rest.
import { el } from './dom.js';
import { formatFragment } from './state.js';

export function viewLink(page, changes, ...children) {
  return el('a', {
    href: formatFragment({ ...page.state(), ...changes }),
    onclick: (event) => {
      event.preventDefault();
      page.set(changes);
    },
  }, ...children);
}
