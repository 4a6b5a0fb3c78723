// SPDX-License-Identifier: MIT
// The page around a program's windows: a strip of the page's own controls (native HTML,
// which every phone's keyboard, every screen reader and every browser serve) that shows
// what the window in front offers and drives it through the window's own buttons, box
// and menu entries; a live region that says each batch's sentence; a region that holds
// the window's words and the plots' descriptions as text; and multi-finger gestures left
// to the browser, so that the page can be pinched for a closer look.
'use strict';

(function () {
  // The page's own words, in the program's language.
  const words = {
    ja: {
      controls: '操作', results: '結果', energy: 'エネルギー', seed: '乱数の種',
      seedApply: '種を使う', speed: '速度', material: '材質', save: '保存',
      savePng: 'ウィンドウを PNG 画像で保存', saveSvg: 'ウィンドウを SVG 画像で保存',
      saveCsv: '結果を CSV で保存',
    },
    en: {
      controls: 'Controls', results: 'Results', energy: 'Energy', seed: 'Random seed',
      seedApply: 'Use seed', speed: 'Speed', material: 'Material', save: 'Save',
      savePng: 'Save the window as a PNG picture', saveSvg: 'Save the window as an SVG picture',
      saveCsv: 'Save the results as CSV',
    },
  };

  // The running program (its page hooks), once its runtime has started.
  const program = () => window.mctLoader && window.mctLoader.module();
  let language = 'ja';
  let seedRange = [1, 9999]; // the window says its own
  let ended = false;         // the program has ended: nothing to ask it any more
  const strip = document.getElementById('strip');
  const live = document.getElementById('live');
  const reading = document.getElementById('reading');
  const canvas = document.getElementById('screen');

  function el(tag, props, children) {
    const e = document.createElement(tag);
    Object.assign(e, props || {});
    for (const c of children || []) e.append(c);
    return e;
  }

  // The strip's controls, made once and then only updated, so that focus and a half
  // typed number survive a batch's end.
  const ui = {};
  function button(name, onPress) {
    const b = el('button', { type: 'button', className: 'strip-button' });
    b.dataset.name = name;
    b.addEventListener('click', () => { onPress(); refreshSoon(); });
    return b;
  }
  // A button that triggers the window's menu entry of that name.
  const entryButton = (name) => button(name, () => program().mctTrigger(name));
  // GO, from the strip's button or its energy field's Return: at the energy typed there.
  function runAtTypedEnergy() {
    if (ui.energy.isConnected) program().mctSetEnergy(ui.energy.value);
    program().mctPress('Command1');
  }
  function build() {
    ui.intro = button('Command1', () => program().mctPress('Command1'));
    ui.energyLabel = el('label', { htmlFor: 'energy' });
    ui.energy = el('input', { id: 'energy', type: 'text', inputMode: 'decimal',
                              enterKeyHint: 'go', autocomplete: 'off', spellcheck: false });
    ui.energyForm = el('form', { className: 'field' }, [ui.energyLabel, ui.energy]);
    ui.energy.addEventListener('input', () => program().mctSetEnergy(ui.energy.value));
    // Return (a phone keyboard's Go key): runs a batch at the typed energy.
    ui.energyForm.addEventListener('submit', (e) => {
      e.preventDefault();
      runAtTypedEnergy();
      refreshSoon();
    });
    ui.go = button('Command1', runAtTypedEnergy);
    ui.reset = button('Command3', () => program().mctPress('Command3'));
    ui.pause = entryButton('pause');
    ui.step = entryButton('step');
    ui.run10 = entryButton('run10');
    ui.run100 = entryButton('run100');
    ui.speedLabel = el('label', { htmlFor: 'speed' });
    ui.speed = el('select', { id: 'speed' });
    ui.speed.addEventListener('change', () => { program().mctTrigger(ui.speed.value); refreshSoon(); });
    ui.speedField = el('span', { className: 'field' }, [ui.speedLabel, ui.speed]);
    ui.materialLabel = el('label', { htmlFor: 'material' });
    ui.material = el('select', { id: 'material' });
    ui.material.addEventListener('change', () => { program().mctTrigger(ui.material.value); refreshSoon(); });
    ui.materialField = el('span', { className: 'field' }, [ui.materialLabel, ui.material]);
    ui.seedLabel = el('label', { htmlFor: 'seed' });
    ui.seed = el('input', { id: 'seed', type: 'text', inputMode: 'numeric', enterKeyHint: 'done',
                            autocomplete: 'off', pattern: '[0-9]*', size: 5 });
    ui.seedApply = el('button', { type: 'submit', className: 'strip-button' });
    ui.seedForm = el('form', { className: 'field' }, [ui.seedLabel, ui.seed, ui.seedApply]);
    ui.seedForm.addEventListener('submit', (e) => {
      e.preventDefault();
      // Digits only, within the generator's range; anything else is said to be wrong
      // and left for the user to correct.
      const typed = ui.seed.value.trim();
      const seed = /^\d{1,9}$/.test(typed) ? Number(typed) : NaN;
      const ok = seed >= seedRange[0] && seed <= seedRange[1] && program().mctUseSeed(seed);
      ui.seed.setAttribute('aria-invalid', String(!ok));
      if (ok) refreshSoon(true);
    });
    // Each save button reads its format; its full name comes with the language.
    const saveButton = (what) => {
      const b = button(what, () => program().mctSave(what));
      b.textContent = what.toUpperCase();
      return b;
    };
    ui.saveCsv = saveButton('csv');
    ui.savePng = saveButton('png');
    ui.saveSvg = saveButton('svg');
    ui.saveLabel = el('span', { id: 'save-label' });
    ui.saveGroup = el('span', { className: 'field', role: 'group' },
                      [ui.saveLabel, ui.saveCsv, ui.savePng, ui.saveSvg]);
    ui.saveGroup.setAttribute('aria-labelledby', 'save-label');
  }

  function setButton(b, entry) {
    b.textContent = entry.text;
    b.disabled = !entry.enabled;
  }

  // A list of one submenu's entries (names in the menu's order), the checked one chosen,
  // greyed with the submenu. False when the window has none.
  function setOptions(select, entries, names, submenu) {
    names = names.filter((n) => entries[n]);
    const wanted = names.map((n) => n + '\u0000' + entries[n].text).join('\u0001');
    if (select.dataset.options !== wanted) {
      select.replaceChildren(...names.map((n) => el('option', { value: n, textContent: entries[n].text })));
      select.dataset.options = wanted;
    }
    const checked = names.find((n) => entries[n].checked);
    if (checked && select.value !== checked) select.value = checked;
    select.disabled = !submenu.enabled || !names.some((n) => entries[n].enabled);
    return names.length > 0;
  }

  // The strip shows what the window in front offers, in the window's state.
  function render(state, seedTyped) {
    if (state.language && state.language !== language) {
      language = state.language;
      document.documentElement.lang = language;
    }
    const w = words[language] || words.ja;
    strip.setAttribute('aria-label', w.controls);
    reading.setAttribute('aria-label', w.results);
    const shown = [];
    if (!state.entries) {
      // A title or information window: its way on.
      const next = (state.buttons || []).find((b) => b.name === 'Command1');
      if (next) { setButton(ui.intro, next); shown.push(ui.intro); }
    } else {
      const e = state.entries;
      const buttons = Object.fromEntries((state.buttons || []).map((b) => [b.name, b]));
      if (state.energy) {
        ui.energyLabel.textContent = state.energy.label || w.energy;
        // A number being typed stays as typed; the window's box follows it.
        if (document.activeElement !== ui.energy && ui.energy.value !== state.energy.text)
          ui.energy.value = state.energy.text;
        ui.energy.disabled = !state.energy.enabled;
        shown.push(ui.energyForm);
      }
      if (buttons.Command1) { setButton(ui.go, buttons.Command1); shown.push(ui.go); }
      if (buttons.Command3) { setButton(ui.reset, buttons.Command3); shown.push(ui.reset); }
      if (e.pause) {
        // Its words say the state (Pause, Resume): no pressed state besides.
        setButton(ui.pause, e.pause);
        shown.push(ui.pause);
      }
      if (e.step) { setButton(ui.step, e.step); shown.push(ui.step); }
      if (e.run10) { setButton(ui.run10, e.run10); shown.push(ui.run10); }
      if (e.run100) { setButton(ui.run100, e.run100); shown.push(ui.run100); }
      if (e.speed) {
        ui.speedLabel.textContent = e.speed.text || w.speed;
        if (setOptions(ui.speed, e, ['speedSlow', 'speedNormal', 'speedFast'], e.speed))
          shown.push(ui.speedField);
      }
      if (e.materials) {
        ui.materialLabel.textContent = w.material;
        // Greyed with the window's material menu while a batch runs.
        const materials = Object.keys(e).filter((n) => /^material\d+$/.test(n))
          .sort((a, b) => Number(a.slice(8)) - Number(b.slice(8)));
        if (setOptions(ui.material, e, materials, e.materials)) shown.push(ui.materialField);
      }
      if (e.seeds) {
        seedRange = [state.seedMin, state.seedMax];
        ui.seedLabel.textContent = `${w.seed} (${state.seedMin}–${state.seedMax})`;
        ui.seedApply.textContent = w.seedApply;
        if (seedTyped || document.activeElement !== ui.seed) {
          ui.seed.value = String(state.seed);
          ui.seed.setAttribute('aria-invalid', 'false');
        }
        ui.seed.disabled = ui.seedApply.disabled = !e.seeds.enabled;
        shown.push(ui.seedForm);
      }
      if (e.saveResults) {
        ui.saveLabel.textContent = w.save;
        ui.saveCsv.setAttribute('aria-label', w.saveCsv);
        ui.savePng.setAttribute('aria-label', w.savePng);
        ui.saveSvg.setAttribute('aria-label', w.saveSvg);
        for (const b of [ui.saveCsv, ui.savePng, ui.saveSvg]) b.disabled = !!state.running;
        shown.push(ui.saveGroup);
      }
    }
    // A message box over the window holds it, and the strip with it, until answered.
    for (const c of shown)
      for (const control of c.matches('button, input, select') ? [c] : c.querySelectorAll('button, input, select'))
        if (state.modal) control.disabled = true;
    // Replaced only when the set of controls changes: a control keeps its focus.
    const current = [...strip.children];
    if (current.length !== shown.length || current.some((c, i) => c !== shown[i]))
      strip.replaceChildren(...shown);
    // The window's words and the plots' descriptions, as text.
    const texts = state.reading || [];
    const key = texts.join('\u0001');
    if (reading.dataset.key !== key) {
      reading.replaceChildren(el('h2', { textContent: state.title || w.results }),
                              el('ul', {}, texts.map((t) => el('li', { textContent: t }))));
      reading.dataset.key = key;
    }
    window.dispatchEvent(new Event('mct-strip'));
  }

  let scheduled = false;
  let seedPending = false;
  function refresh() {
    scheduled = false;
    const seedTyped = seedPending;
    seedPending = false;
    if (ended) return;
    const running = program();
    if (!running || !running.mctStrip) return;
    if (!ui.intro) build();
    render(JSON.parse(running.mctStrip()), seedTyped);
  }
  function refreshSoon(seedTyped) {
    seedPending = seedPending || !!seedTyped;
    if (scheduled) return;
    scheduled = true;
    requestAnimationFrame(refresh);
  }

  // Called by the program: something the strip shows has changed.
  window.mctWindowsChanged = () => refreshSoon();
  // Called by the program after each batch (once after 10 or 100): the sentence a
  // screen reader hears. Emptied first, so that the same sentence twice is said twice.
  window.mctAnnounce = (sentence) => {
    live.textContent = '';
    setTimeout(() => { live.textContent = sentence; }, 50);
  };

  // The page shows the program's screen: the strip follows from now on.
  window.mctPageStarted = () => refreshSoon();
  // The program has ended: the strip goes, and nothing asks the program any more.
  window.mctPageEnded = () => {
    ended = true;
    strip.hidden = true;
  };

  // Two fingers on the windows pinch the page, as on any page: the program sees one
  // finger at most (its taps, drags and long presses), and when a second finger comes
  // down, the first is taken back from it. The program cancels the touches it sees,
  // and a browser does not pinch a page once a gesture's first touch was cancelled: so
  // the program gets a copy of each touch instead of the browser's own.
  let pinching = false;
  let forwarding = false;
  function forward(type, e, changed) {
    forwarding = true;
    try {
      canvas.dispatchEvent(new TouchEvent(type, {
        bubbles: true, cancelable: true, composed: true,
        touches: type === 'touchcancel' ? [] : [...e.touches],
        targetTouches: type === 'touchcancel' ? [] : [...e.targetTouches],
        changedTouches: changed, ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, altKey: e.altKey,
        metaKey: e.metaKey,
      }));
    } finally {
      forwarding = false;
    }
  }
  function guard(e) {
    if (forwarding || !e.isTrusted) return;
    // The last finger up ends a pinch wherever it lifts (one may rest on the strip).
    const last = (e.type === 'touchend' || e.type === 'touchcancel') && e.touches.length === 0;
    if (e.target !== canvas) {
      if (last) pinching = false;
      return;
    }
    e.stopImmediatePropagation();
    // A finger on the windows gives them the keyboard, as a click does (the browser
    // does not, for a touch whose mouse events are withheld).
    if (e.type === 'touchstart' && document.activeElement !== canvas)
      canvas.focus({ preventScroll: true });
    if (!pinching && e.type === 'touchstart' && e.touches.length > 1) {
      pinching = true;
      const first = [...e.touches].filter((t) => ![...e.changedTouches].includes(t));
      if (first.length) forward('touchcancel', e, first);
    }
    if (pinching) {
      if (last) pinching = false;
      return;
    }
    forward(e.type, e, [...e.changedTouches]);
    // A tap is the program's: no mouse events from the browser after it (the program
    // made its own from the touch).
    if (e.type === 'touchend' && e.cancelable) e.preventDefault();
  }
  if (typeof TouchEvent === 'function')
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
      window.addEventListener(type, guard, { capture: true, passive: false });
  // A long press is the program's menu, not the browser's.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // Keys typed in the page's own controls are theirs: the program listens to every key
  // on the page (its windows take the keyboard without a focused element of their own),
  // and would otherwise run a batch on Return or pause on Space while a seed is typed.
  // Registered before the program's listeners, so it goes first.
  for (const type of ['keydown', 'keypress', 'keyup'])
    window.addEventListener(type, (e) => {
      if (e.target instanceof Element && e.target.closest('#strip, #bar'))
        e.stopImmediatePropagation();
    }, { capture: true });
})();
