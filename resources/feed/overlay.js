// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay: follows /api/live, runs the running clock itself between
// messages from sentAt and remainingMs, and reconnects by itself.
'use strict';
(function () {
  const params = new URLSearchParams(window.location.search);
  if (params.get('fondo') === 'verde') document.body.classList.add('verde');
  if (params.get('vista') === 'tiempos') document.body.classList.add('tiempos');

  const reloj = document.getElementById('reloj');
  let snapshot = null;
  let base = 0; // the moment remainingMs was read, on this machine's clock

  function format(ms) {
    const seconds = Math.max(0, Math.floor(ms / 1000));
    const minutes = Math.floor(seconds / 60);
    return String(minutes).padStart(2, '0') + ':' + String(seconds % 60).padStart(2, '0');
  }

  function show() {
    if (!snapshot) return;
    const now = Date.now();
    snapshot.players.forEach(function (player, i) {
      const n = i + 1;
      let text = player.display;
      if (player.running && snapshot.state === 'running')
        text = format(player.remainingMs - (now - base));
      document.getElementById('nombre' + n).textContent = player.name;
      document.getElementById('tiempo' + n).textContent = text;
      document.getElementById('linea' + n).textContent = player.overtime || '';
      document.getElementById('marca' + n).textContent =
        player.flagFallen ? '\u2717' : (player.running ? '\u25B6' : '');
      const box = document.getElementById('jugador' + n);
      box.classList.toggle('corre', player.running);
      box.classList.toggle('caida', player.flagFallen);
    });
    let notice = '';
    if (snapshot.state === 'paused') notice = 'EN PAUSA';
    else if (snapshot.state === 'flagFallen') notice = 'BANDERA';
    document.getElementById('aviso').textContent = notice;
    document.getElementById('control').textContent = snapshot.control;
  }

  function connect() {
    const scheme = window.location.protocol === 'https:' ? 'wss://' : 'ws://';
    const socket = new WebSocket(scheme + window.location.host + '/api/live');
    socket.onmessage = function (event) {
      let next;
      try { next = JSON.parse(event.data); } catch (e) { return; }
      const received = Date.now();
      // sentAt where both clocks agree (this machine, or one set alike);
      // else the arrival.
      base = Math.abs(received - next.sentAt) < 1000 ? next.sentAt : received;
      snapshot = next;
      reloj.classList.remove('sin-datos', 'sin-conexion');
      show();
    };
    socket.onclose = function () {
      reloj.classList.add('sin-conexion');
      window.setTimeout(connect, 1000);
    };
    socket.onerror = function () { socket.close(); };
  }

  window.setInterval(show, 100);
  connect();
})();
