// Round by round: one block through PC-1 and the key schedule, IP, the sixteen rounds (E, E⊕K,
// the eight S-box lookups, S, P, f, the new L and R) and IP⁻¹, one step at a time. Step 0 is IP,
// steps 1 ... 16 the rounds, 17 the output; the fragment's round is the step. Every value has an
// accessible name (C0 ... C16, D0 ... D16, K1 ... K16, L0 ... L16, R0 ... R16, E, E⊕K, S, f,
// output) with its hexadecimal digits as text; the bit grids beside them are for the eye. The
// trace is the document of morrowgate-cli trace --json: its values are bits, shown as bits in the
// grids and as hexadecimal digits beside them.
// The play's speeds: the time each step is shown.
import { desDiagram } from './des_diagram.js';
import { bitsOf, changeKinds, el, escape, hexOfBits } from './dom.js';
import { engine } from './engine.js';
import { cliNote, termHtml } from './glossary.js';
import { drawWhenSeen } from './off_screen.js';
import { drawRows } from './redraw.js';
import { roundOverview } from './round_overview.js';
import { language, say } from './say.js';
import { defaults, formatFragment, lastRound } from './state.js';
import { drawValueTable, valueRow } from './value_table.js';

const speeds = [
  { zh: '慢', en: 'Slow', interval: 1500 },
  { zh: '中', en: 'Medium', interval: 700 },
  { zh: '快', en: 'Fast', interval: 250 },
];

// The number of the round key that round i (1 ... 16) uses: deciphering takes them in reverse.
const keyOfRound = (trace, i) => (trace.decrypt ? 17 - i : i);
// C_j, D_j and K_j of the key schedule (j = 1 ... 16), from the round that uses K_j.
const scheduleStep = (trace, j) => trace.rounds[keyOfRound(trace, j) - 1];
// C_j D_j as bits, j = 0 ... 16.
const halvesOf = (trace, j) => (j === 0 ? trace.pc1 : scheduleStep(trace, j).C + scheduleStep(trace, j).D);
// C_j D_j as text: the two halves' hexadecimal digits, a space between.
const halvesText = (bits) => `${hexOfBits(bits.slice(0, 28))} ${hexOfBits(bits.slice(28))}`;
// L_i R_i as bits, i = 0 ... 16.
const blockAfter = (trace, i) => (i === 0 ? trace.ip : trace.rounds[i - 1].L + trace.rounds[i - 1].R);

function stepTitle(step, trace) {
  if (step === 0) return say('Step 0: PC-1, the key schedule and IP', '第 0 步：PC-1、密钥编排与初始置换 IP');
  if (step === lastRound) return say('Step 17: R16 L16 and IP⁻¹', '第 17 步：R16 L16 与逆初始置换 IP⁻¹');
  const key = keyOfRound(trace, step);
  return say(`Round ${step}: f(R${step - 1}, K${key})`, `第 ${step} 轮：f(R${step - 1}, K${key})`);
}

// The key schedule, C_i D_i for i = 0 ... 16 and K_i for 1 ... 16, with the rotation before each
// and the round that uses K_i; the same for every step of a trace.
function scheduleTable(trace) {
  let html = `<table class="values schedule"><caption>${escape(say('Key schedule: PC-1 gives C0 D0, left rotations give Ci Di, PC-2 gives Ki', '密钥编排：PC-1 得 C0 D0，循环左移得 Ci Di，PC-2 得 Ki'))}</caption>
    <thead><tr><th scope="col">i</th><th scope="col">${escape(say('Shift', '左移'))}</th><th scope="col">C<sub>i</sub></th><th scope="col">D<sub>i</sub></th><th scope="col">K<sub>i</sub></th><th scope="col">${escape(say('Used in', '用于'))}</th></tr></thead><tbody>`;
  for (let i = 0; i <= 16; ++i) {
    const [c, d] = halvesText(halvesOf(trace, i)).split(' ');
    const round = i === 0 ? '' : keyOfRound(trace, i);
    html += `<tr><th scope="row">${i}</th>
      <td>${i === 0 ? 'PC-1' : trace.schedule[i - 1]}</td>
      <td class="hex" aria-label="C${i}">${c}</td><td class="hex" aria-label="D${i}">${d}</td>
      ${i === 0 ? '<td></td>' : `<td class="hex" aria-label="K${i}">${hexOfBits(scheduleStep(trace, i).K)}</td>`}
      <td>${i === 0 ? '' : escape(say(`round ${round}`, `第 ${round} 轮`))}</td></tr>`;
  }
  return html + '</tbody></table>';
}

// L_i and R_i of the rounds done so far: the table's HTML without its rows, and its rows' HTML.
function halvesTable(trace, step) {
  const table = `<table class="values halves"><caption>${escape(say('L and R after each round', '各轮的 L 与 R'))}</caption>
    <thead><tr><th scope="col">i</th><th scope="col">L<sub>i</sub></th><th scope="col">R<sub>i</sub></th></tr></thead><tbody></tbody></table>`;
  const rows = [];
  for (let i = 0; i <= Math.min(step, 16); ++i) {
    const block = hexOfBits(blockAfter(trace, i));
    const [l, r] = [block.slice(0, 8), block.slice(8)];
    rows.push(`<tr class="${i === step ? 'current' : ''}"><th scope="row">${i}</th>
      <td class="hex" aria-label="L${i}">${l}</td><td class="hex" aria-label="R${i}">${r}</td></tr>`);
  }
  return [table, rows];
}

// A link from a step to its permutation table in the wiring view; the view follows it without
// reloading the fragment, so that the key and the block are kept.
function wiringLink(table) {
  const shown = table === 'FP' ? 'IP⁻¹' : table.replace(/^PC/, 'PC-');
  const href = formatFragment({ ...defaults, lang: language(), view: 'wiring', wiringTable: table });
  return ` <a class="wiring-link" href="${href}" data-table="${table}" aria-label="${escape(say(`wiring of ${shown}`, `${shown} 的连线`))}">${escape(say('wiring', '连线'))}</a>`;
}

// One row of the step's detail: a name (HTML), the hexadecimal value (named for screen readers
// when `label` is given; otherwise the value is named in a table beside), its bits with their
// marks' kinds (or null) and their group, and the link to the permutation table that computed
// it, when one did.
const row = (name, hex, label, [bits, kinds, group], table) =>
  valueRow(`${name}${table ? wiringLink(table) : ''}`, hex, label, bits, kinds, group);

// The kinds of mark of C D's 56 bits around a left rotation by shift: before it the first shift
// bits of each half, which wrap round to its end; after it the same bits at the end.
function wrappedBits(shift, after) {
  return Array.from({ length: 56 }, (_, i) => {
    const place = i % 28;
    return (after ? place >= 28 - shift : place < shift) ? 'wrapped' : '';
  });
}

// E writes the 32 bits of R as eight groups of six, each group's first and last bit a copy of
// the bit beside its neighbour group's middle (FIPS 46-3's E table): those 16 copies are marked.
const copiedByE = Array.from({ length: 48 }, (_, i) => (i % 6 === 0 || i % 6 === 5 ? 'copied' : ''));

const detailTable = (caption, rows) => ({ caption, rows });

// The eight S-boxes' tables, made once; each step only moves the marks (markSBoxes).
function sBoxTables(tables) {
  let html = '';
  tables.forEach((rows, box) => {
    html += `<figure class="sbox"><table><caption></caption><thead><tr><td></td>`;
    for (let c = 0; c < 16; ++c) html += `<th scope="col">${c}</th>`;
    html += '</tr></thead><tbody>';
    rows.forEach((entries, r) => {
      html += `<tr><th scope="row">${r}</th>${entries.map((entry) => `<td>${entry}</td>`).join('')}</tr>`;
    });
    html += '</tbody></table></figure>';
  });
  return html;
}

// The marks in one S-box table of the entry at (row, column): the column's and the row's heads
// (axis), the chosen entry (hit) and the others of its row and column (line); on is false to take
// them off.
function markEntry(table, { row, column }, on) {
  const mark = (cell, kind) => cell.classList.toggle(kind, on);
  mark(table.tHead.rows[0].cells[column + 1], 'axis');
  Array.from(table.tBodies[0].rows).forEach((tr, r) => {
    if (r !== row) {
      mark(tr.cells[column + 1], 'line');
      return;
    }
    mark(tr.cells[0], 'axis');
    for (let c = 1; c <= 16; ++c) mark(tr.cells[c], c === column + 1 ? 'hit' : 'line');
  });
}

// Marks in each S-box the row and the column that its six bits of E⊕K choose, and says so in
// the table's caption. marked holds each box's entry marked now; only a box whose entry changes
// has its marks moved, so that a step restyles and repaints no more cells than it must. A box out
// of sight is marked just after the step's frame.
function markSBoxes(container, round, marked) {
  const bits = round.EK;
  container.querySelectorAll('figure.sbox').forEach((figure, box) => {
    const table = figure.querySelector('table');
    const lookup = round.sboxes[box];
    const input = bits.slice(6 * box, 6 * box + 6);
    const output = lookup.output.toString(2).padStart(4, '0');
    drawWhenSeen(figure, () => {
      table.caption.textContent = say(
        `S${box + 1}: input ${input}, row ${input[0]}${input[5]} = ${lookup.row}, column ${input.slice(1, 5)} = ${lookup.column}, output ${lookup.output} = ${output}`,
        `S${box + 1}：输入 ${input}，行 ${input[0]}${input[5]} = ${lookup.row}，列 ${input.slice(1, 5)} = ${lookup.column}，输出 ${lookup.output} = ${output}`);
      const before = marked[box];
      if (before && before.row === lookup.row && before.column === lookup.column) return;
      if (before) markEntry(table, before, false);
      markEntry(table, lookup, true);
      marked[box] = lookup;
    });
  });
}

// The step's values before and after the S-boxes, as tables for drawValueTable (the second null
// at IP and the output); the S-boxes stand between. With showChanges, the bits of each round's
// value that differ from the previous round's are marked too.
function detail(trace, step, showChanges) {
  if (step === 0) {
    return [detailTable(say('PC-1 and IP', 'PC-1 与 IP'), [
      row(say('Key', '密钥'), trace.key, null, [bitsOf(trace.key), null, 8]),
      row(`${termHtml('PC1', 'PC-1')} → C0 D0`, halvesText(trace.pc1), null, [trace.pc1, null, 7], 'PC1'),
      row(say('Input', '输入'), trace.input, null, [bitsOf(trace.input), null, 8]),
      row(`${termHtml('IP')} → L0 R0`, hexOfBits(trace.ip), 'IP', [trace.ip, null, 8], 'IP'),
    ]), null];
  }
  if (step === lastRound) {
    const block16 = blockAfter(trace, 16);
    return [detailTable(say('Output', '输出'), [
      row('L16 R16', hexOfBits(block16), null, [block16, null, 8]),
      row(say('exchanged → R16 L16', '交换 → R16 L16'), hexOfBits(trace.preoutput), 'R16L16', [trace.preoutput, null, 8]),
      row(`${termHtml('FP', 'IP⁻¹')} → ${escape(say('output', '输出'))}`, trace.output, 'output', [bitsOf(trace.output), null, 8], 'FP'),
    ]), null];
  }
  const round = trace.rounds[step - 1];
  const before = step > 1 ? trace.rounds[step - 2] : null;
  const blockBefore = blockAfter(trace, step - 1);
  const lBefore = blockBefore.slice(0, 32);
  const rBefore = blockBefore.slice(32);
  // The key schedule's step that makes this round's key: C D rotated, then PC-2.
  const j = keyOfRound(trace, step);
  const keyName = trace.decrypt
    ? say(`K${j} (decrypting: round keys in reverse)`, `K${j}（解密：轮密钥逆序）`)
    : `K${j}`;
  // The value's bits, those that differ from the previous round's value marked when asked.
  const grid = (bits, previous, group) => [bits, changeKinds(bits, showChanges ? previous : null), group];
  const was = (field) => (before ? before[field] : null);
  const halvesBefore = halvesOf(trace, j - 1);
  const halves = halvesOf(trace, j);
  const shift = trace.schedule[j - 1];
  return [detailTable(say(`Round ${step}`, `第 ${step} 轮`), [
    row(`C${j - 1} D${j - 1}`, halvesText(halvesBefore), null, [halvesBefore, wrappedBits(shift, false), 7]),
    row(say(`rotated left ${shift} → C${j} D${j}`, `循环左移 ${shift} 位 → C${j} D${j}`), halvesText(halves), null, [halves, wrappedBits(shift, true), 7]),
    row(`${termHtml('PC2', 'PC-2')} → ${termHtml('K', keyName)}`, hexOfBits(round.K), null, grid(round.K, was('K'), 6), 'PC2'),
    row(`L${step - 1}`, hexOfBits(lBefore), null, [lBefore, null, 4]),
    row(`R${step - 1}`, hexOfBits(rBefore), null, [rBefore, null, 4]),
    row(`${termHtml('E')}(R${step - 1})`, hexOfBits(round.E), 'E', showChanges ? grid(round.E, was('E'), 6) : [round.E, copiedByE, 6], 'E'),
    row('E⊕K', hexOfBits(round.EK), 'E⊕K', grid(round.EK, was('EK'), 6)),
  ]), detailTable(say('After the S-boxes', 'S 盒之后'), [
    row(termHtml('S'), hexOfBits(round.S), 'S', grid(round.S, was('S'), 4)),
    row(`${termHtml('f')} = ${termHtml('P')}(S)`, hexOfBits(round.F), 'f', grid(round.F, was('F'), 4), 'P'),
    row(`L${step} = R${step - 1}`, hexOfBits(round.L), null, grid(round.L, was('L'), 4)),
    row(`R${step} = L${step - 1} ⊕ f`, hexOfBits(round.R), null, grid(round.R, was('R'), 4)),
  ])];
}

export default {
  id: 'round',
  title: () => say('Round by round', '逐轮演示'),
  uses: ['key', 'input', 'decrypt', 'rules'],
  mount(root, page) {
    let timer = null;
    let interval = speeds[1].interval;
    let tables = null;
    const markedEntries = []; // each S-box's entry that its table marks
    const setStep = (step) => page.setSoon({ round: Math.max(0, Math.min(lastRound, step)) });
    // Every way of stepping ends the play, and the button then offers to play again.
    const stop = () => {
      clearInterval(timer);
      timer = null;
      drawPlay();
    };
    const button = (text, action) => el('button', { type: 'button', onclick: action }, text);
    const first = button(say('First', '开始'), () => { stop(); setStep(0); });
    const back = button(say('Back', '上一步'), () => { stop(); setStep(page.state().round - 1); });
    const play = el('button', { type: 'button', class: 'play', onclick: () => toggle() });
    const forward = button(say('Forward', '下一步'), () => { stop(); setStep(page.state().round + 1); });
    const last = button(say('Last', '结束'), () => { stop(); setStep(lastRound); });
    const slider = el('input', {
      id: 'round-step', type: 'range', min: 0, max: lastRound, step: 1,
      oninput: (event) => { stop(); setStep(Number(event.target.value)); },
    });
    const where = el('span', { class: 'where', 'aria-live': 'polite' });
    const speed = el('select', {
      id: 'round-speed',
      onchange: (event) => {
        interval = Number(event.target.value);
        if (timer) { clearInterval(timer); timer = setInterval(advance, interval); }
      },
    }, speeds.map((choice) => el('option', { value: choice.interval, selected: choice.interval === interval }, say(choice.en, choice.zh))));
    const changes = el('input', { id: 'round-changes', type: 'checkbox', onchange: () => page.set({}) });
    const controls = el('div', { class: 'stepper', role: 'group', 'aria-label': say('Stepping', '步进') },
      first, back, play, forward, last,
      el('span', { class: 'labelled' }, el('label', { for: slider.id }, say('Step', '步')), slider), where,
      el('span', { class: 'labelled' }, el('label', { for: speed.id }, say('Play speed', '播放速度')), speed),
      el('span', { class: 'option' }, changes,
        el('label', { for: changes.id }, say('Mark the bits that differ from the previous round', '标出与上一轮不同的位'))));
    const goTo = (step) => { stop(); setStep(step); };
    const diagram = desDiagram(goTo);
    const overview = roundOverview(goTo);
    const problem = el('p', { class: 'view-message', role: 'alert', hidden: true });
    const title = el('h2', { class: 'step-title' });
    const note = el('p', { class: 'note' });
    const upperValues = el('div');
    const sBoxes = el('div', { class: 'sboxes' });
    const lowerValues = el('div');
    const halves = el('div');
    const schedule = el('div');
    const content = el('div', { class: 'round-layout' },
      el('div', { class: 'step-detail' }, upperValues, sBoxes, lowerValues),
      el('div', { class: 'step-tables' }, overview.element, halves, schedule));
    let scheduleOf = null; // the trace whose key schedule is shown
    const picture = el('div', { class: 'diagram-box' }, diagram.element);
    root.append(controls, problem, title, note, picture, content,
      cliNote('morrowgate-cli trace --key-hex KEY --hex BLOCK gives the same steps.',
                 'morrowgate-cli trace --key-hex 密钥 --hex 分组 给出同样的每一步。'));
    content.addEventListener('click', (event) => {
      const link = event.target.closest('a.wiring-link');
      if (!link) return;
      event.preventDefault();
      stop();
      page.set({ view: 'wiring', wiringTable: link.dataset.table });
    });

    function toggle() {
      if (timer) {
        stop();
      } else {
        if (page.state().round === lastRound) setStep(0);
        timer = setInterval(advance, interval);
        drawPlay();
      }
    }
    function advance() {
      const round = page.state().round;
      if (round >= lastRound) stop();
      else setStep(round + 1);
    }
    // Every step stops the play: the button's text is set only when it changes, so that a step
    // does not lay it out again.
    function drawPlay() {
      const text = timer ? say('Pause', '暂停') : say('Play', '播放');
      if (play.textContent !== text) play.textContent = text;
    }
    drawPlay();

    return {
      update(state) {
        const key = page.hexField('key');
        const input = page.hexField('input');
        slider.value = state.round;
        where.textContent = say(`step ${state.round} of 17`, `第 ${state.round} / 17 步`);
        if (!key || !input) {
          stop();
          problem.textContent = say('Correct the key or the input block above first.', '请先改正上面的密钥或输入分组。');
          problem.hidden = false;
          title.hidden = true;
          note.textContent = '';
          content.hidden = true;
          picture.hidden = true;
          return;
        }
        problem.hidden = true;
        title.hidden = false;
        content.hidden = false;
        picture.hidden = false;
        if (!tables) {
          tables = engine.sBoxes();
          sBoxes.innerHTML = sBoxTables(tables);
        }
        const trace = engine.trace(state, key, input, state.decrypt);
        title.textContent = stepTitle(state.round, trace);
        const inRound = state.round >= 1 && state.round <= 16;
        note.textContent = [
          say(`Rotation table: ${trace.schedule.join(',')}.`, `移位表：${trace.schedule.join(',')}。`),
          trace.decrypt ? say('Decrypting: round i uses K17−i, the round keys in reverse order.', '解密：第 i 轮使用 K17−i，轮密钥逆序。') : '',
          state.round === lastRound
            ? say('After the 16 rounds the halves are exchanged once more, giving R16 L16, and IP⁻¹ gives the output. Every round already swaps L and R; this exchange undoes the last round\'s swap, so deciphering runs the same steps with the round keys in reverse order.',
              '16 轮之后左右两半再交换一次，得 R16 L16，再经 IP⁻¹ 得输出。每轮的 L、R 本已互换，这一次交换把最后一轮的互换抵消，所以解密可以用同一套步骤，只把轮密钥倒过来用。')
            : '',
          inRound
            ? say('In the rotation rows, the underlined bits leave the left end and come back at the right; in E(R), the underlined bits are the ones E copies (the first and last bit of each group of six).',
              '循环左移一行中，下划线标出移出左端、补到右端的位；E(R) 一行中，下划线标出 E 复制的位（每 6 位一组的首尾两位）。')
            : '',
          inRound && changes.checked ? say('Bits in red differ from the previous round.', '标红的位与上一轮不同。') : '',
        ].filter(Boolean).join(' ');
        const [upper, lower] = detail(trace, state.round, changes.checked);
        drawValueTable(upperValues, upper);
        drawValueTable(lowerValues, lower);
        // Collapsed rather than hidden at IP and the output, so that their layout is kept and
        // the step into round 1 stays within a frame.
        sBoxes.classList.toggle('collapsed', !inRound);
        sBoxes.setAttribute('aria-hidden', String(!inRound));
        if (inRound) markSBoxes(sBoxes, trace.rounds[state.round - 1], markedEntries);
        drawRows(halves, ...halvesTable(trace, state.round));
        diagram.show(state.round);
        overview.update(trace, state.round);
        if (scheduleOf !== trace) {
          schedule.innerHTML = scheduleTable(trace);
          scheduleOf = trace;
        }
        // The row of the key schedule that the step uses: C0 D0 at IP, the round's key after.
        const used = inRound ? keyOfRound(trace, state.round) : state.round === 0 ? 0 : -1;
        Array.from(schedule.querySelector('tbody').rows).forEach((tr, i) => tr.classList.toggle('current', i === used));
      },
      key(event) {
        const round = page.state().round;
        const moves = { ArrowRight: round + 1, ArrowLeft: round - 1, Home: 0, End: lastRound };
        if (event.key in moves) {
          event.preventDefault();
          stop();
          setStep(moves[event.key]);
          } else if (event.key === ' ' && (event.target === document.body || event.target === root)) {
          event.preventDefault();
          toggle();
        }
      },
      unmount: stop,
    };
  },
};
