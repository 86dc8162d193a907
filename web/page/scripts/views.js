// The registry of views. A view is added with one call, from a file of its own:
//
//   MG.registerView({
//     id: 'sboxes',                          // its name in the fragment: #view=sboxes
//     title: () => MG.say('S 盒', 'S-boxes'),
//     uses: ['key', 'rules'],                // the shared settings it reads: key, input, decrypt, rules
//     mount(root, page) { ... return { update(state) {...}, key(event) {...} }; },
//   });
//
// mount() builds the view inside root (emptied when another view is chosen) and returns an object
// whose update(state) redraws it for the page's state; the optional key(event) gets the keys
// pressed outside any text field. page.state() is the state, page.set(changes) changes it (and
// the fragment), page.hexField(name) checks a shared field and gives its digits or null.
// The tabs follow the order of registration.
(function (MG) {
  'use strict';
  const views = [];

  MG.registerView = function (view) {
    views.push({ uses: [], ...view });
  };
  MG.viewById = (id) => views.find((view) => view.id === id) || null;
  MG.allViews = () => views.slice();
})(window.MG = window.MG || {});
