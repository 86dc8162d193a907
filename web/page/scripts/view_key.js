// Key facts: the parity of each byte, the 56 bits PC-1 keeps, the 16 round keys and how many are
// distinct, weak, the semi-weak partner, under the rotation table in force; and every key with at
// most 4 distinct round keys, each one a click away.
import { bitGrid, el, escape } from './dom.js';
import { engine } from './engine.js';
import { say } from './say.js';

function factsTable(facts, rotations) {
  const even = facts.parity.map((ok, i) => (ok ? null : i + 1)).filter(Boolean);
  const parity = `<span class="mono">${facts.parity.map((ok, i) =>
    `${facts.key.slice(2 * i, 2 * i + 2)}${ok ? '✓' : '✗'}`).join(' ')}</span> ` + escape(even.length === 0
    ? say('（8 个字节都是奇校验）', '(all 8 bytes of odd parity)')
    : say(`（第 ${even.join('、')} 字节为偶校验）`, `(byte ${even.join(', ')} of even parity)`));
  const yes = (value) => escape(value ? say('是', 'yes') : say('否', 'no'));
  const rows = [
    [say('各字节的奇偶校验', 'Parity of each byte'), parity],
    [say('奇校验形式', 'With odd parity'), `<span class="mono">${facts.oddParityKey}</span>`],
    [say('PC-1 所取的 56 位（C0 D0）', 'The 56 bits PC-1 keeps (C0 D0)'),
      `<span class="mono">${facts.effective}</span> ${bitGrid(facts.effective, null, 7)}`],
    [say('不同轮密钥的个数', 'Distinct round keys'), String(facts.distinct)],
    [say('弱密钥', 'Weak key'), yes(facts.weak)],
    [say('半弱密钥的伙伴', 'Semi-weak partner'),
      facts.semiWeakPartner ? `<span class="mono">${facts.semiWeakPartner}</span>` : escape(say('无', 'none'))],
    [say('移位表', 'Rotation table'), `<span class="mono">${rotations.join(',')}</span>`],
  ];
  return `<table class="values facts"><caption>${escape(say(`密钥 ${facts.key} 的性质`, `Facts of the key ${facts.key}`))}</caption><tbody>` +
    rows.map(([name, value]) => `<tr><th scope="row">${escape(name)}</th><td>${value}</td></tr>`).join('') +
    '</tbody></table>';
}

function roundKeysTable(facts) {
  const seen = new Map();
  let html = `<table class="values round-keys"><caption>${escape(say('16 个轮密钥', 'The 16 round keys'))}</caption>
    <thead><tr><th scope="col">i</th><th scope="col">K<sub>i</sub></th><th scope="col">${escape(say('首次出现', 'First seen'))}</th></tr></thead><tbody>`;
  facts.roundKeys.forEach((key, i) => {
    const first = seen.has(key) ? `K${seen.get(key)}` : '';
    if (!seen.has(key)) seen.set(key, i + 1);
    html += `<tr><th scope="row">K${i + 1}</th><td class="hex">${key}</td><td>${first ? escape(say(`同 ${first}`, `as ${first}`)) : ''}</td></tr>`;
  });
  return html + '</tbody></table>';
}

export default {
  id: 'key',
  title: () => say('密钥性质', 'Key facts'),
  uses: ['key', 'rules'],
  mount(root, page) {
    const problem = el('p', { class: 'view-message', role: 'alert', hidden: true });
    const facts = el('div', { class: 'key-layout' });
    const listCaption = el('h2', {}, say('轮密钥至多 4 个不同的密钥', 'Keys with at most 4 distinct round keys'));
    const list = el('div', { class: 'key-list' });
    root.append(problem, facts, listCaption, list);
    let listRules = null;
    list.addEventListener('click', (event) => {
      const button = event.target.closest('button[data-key]');
      if (button) page.set({ key: button.dataset.key });
    });
    return {
      update(state) {
        const key = page.hexField('key');
        problem.hidden = key !== null;
        problem.textContent = say('请先改正上面的密钥。', 'Correct the key above first.');
        if (key === null) {
          facts.replaceChildren();
        } else {
          const keyFacts = engine.keyFacts(state, key);
          const rotations = engine.panelFacts(state).rotations;
          facts.innerHTML = factsTable(keyFacts, rotations) + roundKeysTable(keyFacts);
        }
        const rules = `${state.reverse}/${state.swap}`;
        if (rules === listRules) return;
        listRules = rules;
        const keys = engine.fewRoundKeys(state);
        list.innerHTML = `<table class="values"><caption>${escape(say(`共 ${keys.length} 个（奇校验形式），在当前移位表下`, `${keys.length} keys (odd-parity form), under the rotation table in force`))}</caption>
          <thead><tr><th scope="col">${escape(say('密钥', 'Key'))}</th><th scope="col">${escape(say('不同轮密钥', 'Distinct round keys'))}</th><th scope="col">${escape(say('弱密钥', 'Weak'))}</th><th scope="col">${escape(say('半弱密钥的伙伴', 'Semi-weak partner'))}</th></tr></thead><tbody>` +
          keys.map((k) => `<tr><td><button type="button" class="mono" data-key="${k.key}" aria-label="${escape(say(`查看密钥 ${k.key}`, `Show the key ${k.key}`))}">${k.key}</button></td>
            <td>${k.distinct}</td><td>${escape(k.weak ? say('是', 'yes') : '')}</td><td class="hex">${k.semiWeakPartner || ''}</td></tr>`).join('') +
          '</tbody></table>';
      },
    };
  },
};
