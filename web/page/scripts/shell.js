// The page around the views: the tabs, the language switch, the shared settings (key, input,
// direction, rotation rules), the fragment, and the start once the module has loaded.
import { drawDisplaySwitches } from './display.js';
import { el, fieldMessage } from './dom.js';
import { engine, loadEngine } from './engine.js';
import { offerExports } from './exports.js';
import { introLines } from './intros.js';
import { say, setLanguage } from './say.js';
import { formatFragment, hexProblem, parseFragment } from './state.js';
import { allViews, viewById } from './views.js';
import { currentKeySearch } from '../../search/view_search.js';

let state = null;
let current = null; // {view, instance}
const settings = {};
let rulesHeld = false; // the rule boxes are disabled while a view holds the rules
let moduleLoaded = false; // a view that needs the module waits for it

const byId = (id) => document.getElementById(id);

function page() {
  return {
    state: () => state,
    set: (changes) => change(changes),
    // A change that is shown at once and whose address can follow just after its frame (a step
    // of the round view: replaceState costs the step's handler about a millisecond).
    setSoon: (changes) => change(changes, { addressAfterFrame: true }),
    hexField: (name) => {
      const problem = hexProblem(state[name], 16);
      return problem ? null : state[name].toUpperCase();
    },
    // A view that works under the rules in force (a key search) holds them while it does.
    holdRules: (held) => {
      if (held === rulesHeld) return;
      rulesHeld = held;
      updateSettings();
    },
  };
}

let addressDue = false; // the address is to be written after the next frame
function writeAddress() {
  addressDue = false;
  history.replaceState(null, '', formatFragment(state));
}

function change(changes, { addressAfterFrame = false } = {}) {
  const before = state;
  state = { ...state, ...changes };
  if (!addressAfterFrame) writeAddress();
  else if (!addressDue) {
    addressDue = true;
    requestAnimationFrame(() => setTimeout(() => addressDue && writeAddress()));
  }
  if (changes.lang !== undefined && changes.lang !== before.lang) redrawAll();
  else if (changes.view !== undefined && changes.view !== before.view) showView();
  else update();
}

function drawTabs() {
  const nav = byId('views');
  nav.setAttribute('aria-label', say('Views', '视图'));
  nav.replaceChildren(
    ...allViews().map((view) =>
      el('a', {
        href: formatFragment({ ...state, view: view.id }),
        class: 'tab',
        'aria-current': view.id === state.view ? 'page' : false,
        onclick: (event) => {
          event.preventDefault();
          change({ view: view.id });
          // The tabs are drawn again, so the focus goes on to the view the tab opened.
          byId('view').focus();
        },
      }, view.title())));
}

// The shared settings, each with its label and, when bad, its message.
function drawSettings() {
  const box = byId('settings');
  box.setAttribute('aria-label', say('Settings', '设置'));
  const field = (name, label) => {
    const input = el('input', {
      id: `setting-${name}`, type: 'text', class: 'hex-field', value: state[name],
      spellcheck: 'false', autocomplete: 'off', maxlength: 64,
      oninput: (event) => change({ [name]: event.target.value.trim() }),
    });
    settings[name] = input;
    return el('span', { class: `setting setting-${name}` },
      el('label', { for: input.id }, label), input);
  };
  const check = (name, label) => {
    const input = el('input', {
      id: `setting-${name}`, type: 'checkbox', checked: state[name],
      onchange: (event) => change({ [name]: event.target.checked }),
    });
    settings[name] = input;
    return el('span', { class: `setting setting-${name}` },
      input, el('label', { for: input.id }, label));
  };
  box.replaceChildren(
    field('key', say('Key (hex)', '密钥（十六进制）')),
    field('input', say('Input block (hex)', '输入分组（十六进制）')),
    check('decrypt', say('Decrypt', '解密')),
    el('span', { class: 'setting-group', role: 'group', 'aria-label': say('Rotation rules', '移位规则') },
      el('span', { class: 'group-name', 'aria-hidden': 'true' }, say('Rotation rules:', '移位规则：')),
      check('reverse', say('Reverse order', '逆序')),
      check('swap', say('Swap halves', '前后调换'))));
}

// The settings as the state has them, shown only where the view uses them.
function updateSettings() {
  const uses = current.view.uses;
  const box = byId('settings');
  box.hidden = uses.length === 0;
  for (const name of ['key', 'input', 'decrypt']) {
    settings[name].closest('.setting').hidden = !uses.includes(name);
  }
  settings.reverse.closest('.setting-group').hidden = !uses.includes('rules');
  for (const name of ['key', 'input']) {
    const input = settings[name];
    if (input.value !== state[name]) input.value = state[name];
    fieldMessage(input, uses.includes(name) ? hexProblem(state[name], 16) : null);
  }
  for (const name of ['decrypt', 'reverse', 'swap']) settings[name].checked = state[name];
  for (const name of ['reverse', 'swap']) settings[name].disabled = rulesHeld;
}

function showView() {
  const view = viewById(state.view);
  const root = byId('view');
  if (current && current.instance.unmount) current.instance.unmount();
  root.replaceChildren();
  root.setAttribute('aria-label', view.title());
  // Every view opens with what it shows and what to try in it.
  root.append(el('div', { class: 'view-intro' }, introLines(view.id).map((line) => el('p', {}, line))));
  current = { view, instance: view.needsModule && !moduleLoaded ? waitForModule(root) : view.mount(root, page()) };
  drawTabs();
  update();
}

// What a view that needs the module shows until the module has loaded; then the view is drawn.
function waitForModule(root) {
  root.append(el('p', { class: 'loading' }, say('Loading…', '正在加载…')));
  return { update() {} };
}

function update() {
  updateSettings();
  current.instance.update(state);
}

function redrawAll() {
  setLanguage(state.lang);
  document.title = say('Morrowgate: DES to look at', 'Morrowgate：DES 教学演示');
  byId('subtitle').textContent = say('DES to look at', 'DES 教学演示');
  const language = byId('language');
  language.textContent = state.lang === 'en' ? '中文' : 'English';
  language.lang = state.lang === 'en' ? 'zh-CN' : 'en';
  language.setAttribute('aria-label', state.lang === 'en' ? '切换到中文' : 'Switch to English');
  byId('skip-link').textContent = say('Skip to the view', '跳到视图');
  drawDisplaySwitches(byId('display'));
  drawSettings();
  showView();
}

// A link's names that were not understood are said above the view, and left at their defaults.
function openFragment() {
  const { state: opened, bad } = parseFragment(location.hash);
  state = opened;
  redrawAll();
  const notice = byId('link-notice');
  notice.hidden = bad.length === 0;
  notice.textContent = bad.length === 0 ? '' : say(
    `The link's ${bad.join(', ')} could not be read; the defaults are shown instead.`,
    `链接中的 ${bad.join('、')} 无法识别，已按默认值显示。`);
}

// The controls that take the arrow keys themselves: text fields, lists, sliders and radio groups.
// Buttons, links and check boxes leave them to the view.
const arrowControls = 'textarea, select, [contenteditable], input:not([type=button], [type=checkbox], [type=reset], [type=submit])';

// Arrow keys and the like go to the view unless a control that uses them has the focus or has
// used the key already.
function onKey(event) {
  if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
  const target = event.target;
  if (target.closest && target.closest(arrowControls)) return;
  if (current && current.instance.key) current.instance.key(event);
}

// What the browser tests (and a reader at the browser's console) look at beside the page: the
// module's calls and the key search of the search view.
window.morrowgate = { engine, currentKeySearch };

async function start() {
  byId('language').addEventListener('click', () => change({ lang: state.lang === 'en' ? 'zh' : 'en' }));
  // The fragment holds the page's state, so the skip link moves the focus itself.
  byId('skip-link').addEventListener('click', (event) => {
    event.preventDefault();
    byId('view').focus();
  });
  window.addEventListener('hashchange', openFragment);
  document.addEventListener('keydown', onKey);
  offerExports(byId('view'));
  // The module compiles while the first view is drawn; a view that needs it is drawn once it has.
  // The benchmark reads the mark morrowgate-first-view: the first view is drawn.
  const loading = loadEngine();
  openFragment();
  const waiting = current.view.needsModule;
  if (!waiting) performance.mark('morrowgate-first-view');
  await loading;
  moduleLoaded = true;
  if (current.view.needsModule) showView();
  if (waiting) performance.mark('morrowgate-first-view');
  document.body.dataset.ready = 'true';
}

start().catch((error) => {
  byId('view').textContent = say('The page could not start: ', '页面无法启动：') + error.message;
});
