// The registry of views. A view is added with one call, from a file of its own:
//
//   MG.registerView({
//     id: 'sboxes',                          // its name in the fragment: #view=sboxes
//     title: () => MG.say('S 盒', 'S-boxes'),
//     uses: ['key', 'rules'],                // the shared settings it reads: key, input, decrypt, rules
//     fields: { box: { initial: '1', read: (text) => (/^[1-8]$/.test(text) ? text : undefined) } },
//     mount(root, page) { ... return { update(state) {...}, key(event) {...} }; },
//   });
//
// mount() builds the view inside root (emptied when another view is chosen) and returns an object
// whose update(state) redraws it for the page's state; the optional key(event) gets the keys
// pressed outside any text field. page.state() is the state, page.set(changes) changes it (and
// the fragment), page.hexField(name) checks a shared field and gives its digits or null.
// fields are the view's own names in the state and the fragment: each a text that read() accepts
// (undefined for a text that it does not understand), written to the fragment only while the view
// is shown and only when it is not the initial one. A field's param, when given, is its name in the
// fragment, for a name that another view's field has in the state too.
// The tabs follow the order of registration.
(function (MG) {
  'use strict';
  const views = [];

  MG.registerView = function (view) {
    views.push({ uses: [], fields: {}, ...view });
  };
  MG.viewById = (id) => views.find((view) => view.id === id) || null;
  MG.allViews = () => views.slice();
})(window.MG = window.MG || {});
