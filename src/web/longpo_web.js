// The browser side of the game's web backend: WebGL drawing, canvas text, Web Audio, the
// page's local storage, fetch and the page's input. The C++ side (src/web) calls these.
mergeInto(LibraryManager.library, {
  // --- drawing ---------------------------------------------------------------------------------
  lp_gl_init__deps: ['$LP'],
  lp_gl_init: function () {
    var canvas = Module['canvas'];
    var gl = canvas.getContext('webgl', {alpha: false, antialias: false,
                                         preserveDrawingBuffer: false});
    if (!gl) return 0;
    LP.gl = gl;
    LP.uintIndices = !!gl.getExtension('OES_element_index_uint');
    var vs = 'attribute vec2 p; attribute vec2 t; attribute vec4 c; uniform vec2 s;' +
             'varying vec2 vt; varying vec4 vc;' +
             'void main(){ vt=t; vc=c; gl_Position=vec4(p.x*2.0/s.x-1.0, 1.0-p.y*2.0/s.y, 0, 1); }';
    var fs = 'precision mediump float; varying vec2 vt; varying vec4 vc; uniform sampler2D u;' +
             'void main(){ gl_FragColor = texture2D(u, vt) * vc; }';
    function shader(type, src) {
      var sh = gl.createShader(type); gl.shaderSource(sh, src); gl.compileShader(sh); return sh;
    }
    var prog = gl.createProgram();
    gl.attachShader(prog, shader(gl.VERTEX_SHADER, vs));
    gl.attachShader(prog, shader(gl.FRAGMENT_SHADER, fs));
    gl.linkProgram(prog);
    if (!gl.getProgramParameter(prog, gl.LINK_STATUS)) return 0;
    gl.useProgram(prog);
    LP.prog = prog;
    LP.aP = gl.getAttribLocation(prog, 'p');
    LP.aT = gl.getAttribLocation(prog, 't');
    LP.aC = gl.getAttribLocation(prog, 'c');
    LP.uS = gl.getUniformLocation(prog, 's');
    LP.vbo = gl.createBuffer();
    LP.ibo = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, LP.vbo);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, LP.ibo);
    gl.enableVertexAttribArray(LP.aP);
    gl.enableVertexAttribArray(LP.aT);
    gl.enableVertexAttribArray(LP.aC);
    gl.enable(gl.BLEND);
    gl.disable(gl.DEPTH_TEST);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    LP.white = LP.newTexture(1, 1, new Uint8Array([255, 255, 255, 255]), false);
    LP.textures = {};
    return 1;
  },
  $LP: {
    newTexture: function (w, h, pixels, smooth) {
      var gl = LP.gl, tex = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, tex);
      var f = smooth ? gl.LINEAR : gl.NEAREST;
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, f);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, f);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      if (pixels instanceof HTMLCanvasElement)
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      else
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, w, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      return tex;
    },
    textCanvas: null,
    textContext: function () {
      if (!LP.textCanvas) LP.textCanvas = document.createElement('canvas');
      return LP.textCanvas.getContext('2d', {willReadFrequently: true});
    },
    font: function (px) { return px + 'px "LongpoUI", "Noto Sans CJK SC", sans-serif'; },
    css: function (r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')'; },
    voices: {},
    nextVoice: 1,
    fetches: {},
  },
  lp_gl_size: function (wPtr, hPtr) {
    var canvas = Module['canvas'];
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    var h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    HEAP32[wPtr >> 2] = w;
    HEAP32[hPtr >> 2] = h;
  },
  lp_gl_begin: function (r, g, b) {
    var gl = LP.gl, canvas = Module['canvas'];
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.uniform2f(LP.uS, canvas.width, canvas.height);
    gl.clearColor(r, g, b, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
  },
  lp_gl_upload: function (key, w, h, ptr, smooth) {
    var old = LP.textures[key];
    if (old) LP.gl.deleteTexture(old);
    LP.textures[key] = LP.newTexture(w, h, HEAPU8.subarray(ptr, ptr + w * h * 4), smooth);
  },
  lp_gl_forget: function (key) {
    var old = LP.textures[key];
    if (old) { LP.gl.deleteTexture(old); delete LP.textures[key]; }
  },
  lp_gl_draw: function (key, vptr, vcount, iptr, icount, additive) {
    var gl = LP.gl;
    gl.bindTexture(gl.TEXTURE_2D, key ? (LP.textures[key] || LP.white) : LP.white);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vptr >> 2, (vptr >> 2) + vcount * 8),
                  gl.STREAM_DRAW);
    gl.vertexAttribPointer(LP.aP, 2, gl.FLOAT, false, 32, 0);
    gl.vertexAttribPointer(LP.aT, 2, gl.FLOAT, false, 32, 8);
    gl.vertexAttribPointer(LP.aC, 4, gl.FLOAT, false, 32, 16);
    if (additive) gl.blendFunc(gl.SRC_ALPHA, gl.ONE);
    else gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    var idx = HEAP32.subarray(iptr >> 2, (iptr >> 2) + icount);
    if (LP.uintIndices) {
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, new Uint32Array(idx), gl.STREAM_DRAW);
      gl.drawElements(gl.TRIANGLES, icount, gl.UNSIGNED_INT, 0);
    } else {
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, new Uint16Array(idx), gl.STREAM_DRAW);
      gl.drawElements(gl.TRIANGLES, icount, gl.UNSIGNED_SHORT, 0);
    }
  },
  lp_gl_read: function (ptr, w, h) {
    var gl = LP.gl, rows = new Uint8Array(w * h * 4);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, rows);
    for (var y = 0; y < h; ++y)  // WebGL rows run bottom to top
      HEAPU8.set(rows.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), ptr + y * w * 4);
  },

  // --- text: drawn by the browser's canvas into a texture ------------------------------------
  lp_text_measure: function (textPtr, px, outPtr) {
    var ctx = LP.textContext();
    ctx.font = LP.font(px);
    var lines = UTF8ToString(textPtr).split('\n'), w = 0;
    for (var i = 0; i < lines.length; ++i) w = Math.max(w, ctx.measureText(lines[i]).width);
    HEAPF32[outPtr >> 2] = Math.ceil(w);
    HEAPF32[(outPtr >> 2) + 1] = Math.ceil(px * 1.25) * lines.length;
  },
  // Renders a block of text into texture `key`; writes its width and height. alignX 0, 0.5, 1.
  lp_text_render: function (key, textPtr, px, outline, fr, fg, fb, er, eg, eb, ea, wrapWidth,
                            alignX, outPtr) {
    var ctx = LP.textContext();
    ctx.font = LP.font(px);
    var lines = [];
    UTF8ToString(textPtr).split('\n').forEach(function (para) {
      if (wrapWidth <= 0) { lines.push(para); return; }
      var line = '';
      for (var ch of para) {  // Chinese wraps between any two characters
        if (line && ctx.measureText(line + ch).width > wrapWidth) { lines.push(line); line = ''; }
        line += ch;
      }
      lines.push(line);
    });
    var lineH = Math.ceil(px * 1.25), w = 1;
    lines.forEach(function (l) { w = Math.max(w, Math.ceil(ctx.measureText(l).width)); });
    w += outline * 2; var h = lineH * lines.length + outline * 2;
    var canvas = LP.textCanvas;
    canvas.width = w; canvas.height = h;
    ctx.font = LP.font(px);
    ctx.textBaseline = 'middle';
    ctx.lineJoin = 'round';
    lines.forEach(function (l, i) {
      var x = outline + (w - outline * 2 - ctx.measureText(l).width) * alignX;
      var y = outline + lineH * (i + 0.5);
      if (outline > 0) {
        ctx.strokeStyle = LP.css(er, eg, eb, ea / 255);
        ctx.lineWidth = outline * 2;
        ctx.strokeText(l, x, y);
      }
      ctx.fillStyle = LP.css(fr, fg, fb, 1);
      ctx.fillText(l, x, y);
    });
    var old = LP.textures[key];
    if (old) LP.gl.deleteTexture(old);
    LP.textures[key] = LP.newTexture(w, h, canvas, true);
    HEAP32[outPtr >> 2] = w;
    HEAP32[(outPtr >> 2) + 1] = h;
  },

  // --- sound -------------------------------------------------------------------------------------
  lp_audio_play: function (samplesPtr, count, rate, volume, loop) {
    if (!LP.audio) {
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return 0;
      LP.audio = new AC();
      var resume = function () { LP.audio.resume(); };
      ['pointerdown', 'keydown', 'touchstart'].forEach(function (e) {
        window.addEventListener(e, resume, {once: true});
      });
    }
    var ctx = LP.audio, buffer = ctx.createBuffer(1, Math.max(1, count), rate);
    var data = buffer.getChannelData(0), src16 = HEAP16.subarray(samplesPtr >> 1, (samplesPtr >> 1) + count);
    for (var i = 0; i < count; ++i) data[i] = src16[i] / 32768;
    var node = ctx.createBufferSource(), gain = ctx.createGain();
    node.buffer = buffer; node.loop = !!loop; gain.gain.value = volume;
    node.connect(gain); gain.connect(ctx.destination);
    var id = LP.nextVoice++;
    LP.voices[id] = {node: node, gain: gain, playing: true};
    node.onended = function () { if (LP.voices[id]) LP.voices[id].playing = false; };
    node.start();
    return id;
  },
  lp_audio_stop: function (id) {
    var v = LP.voices[id];
    if (v) { try { v.node.stop(); } catch (e) {} delete LP.voices[id]; }
  },
  lp_audio_playing: function (id) { var v = LP.voices[id]; return v && v.playing ? 1 : 0; },
  lp_audio_volume: function (id, volume) { var v = LP.voices[id]; if (v) v.gain.gain.value = volume; },

  // --- the page's storage ------------------------------------------------------------------------
  lp_store_get: function (keyPtr) {
    var v = null;
    try { v = window.localStorage.getItem('longpo:' + UTF8ToString(keyPtr)); } catch (e) {}
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  },
  lp_store_set: function (keyPtr, valuePtr) {
    try {
      window.localStorage.setItem('longpo:' + UTF8ToString(keyPtr), UTF8ToString(valuePtr));
      return 1;
    } catch (e) { return 0; }  // storage full or switched off
  },
  lp_store_delete: function (keyPtr) {
    try { window.localStorage.removeItem('longpo:' + UTF8ToString(keyPtr)); } catch (e) {}
  },
  lp_store_clear: function () {
    try {
      var s = window.localStorage, gone = [];
      for (var i = 0; i < s.length; ++i) if (s.key(i).indexOf('longpo:') === 0) gone.push(s.key(i));
      gone.forEach(function (k) { s.removeItem(k); });
    } catch (e) {}
  },

  // --- web requests --------------------------------------------------------------------------
  lp_fetch_start: function (id, urlPtr, timeoutMs) {
    var url = UTF8ToString(urlPtr), done = {id: id};
    LP.fetches[id] = done;
    var ctl = window.AbortController ? new AbortController() : null;
    if (ctl && timeoutMs > 0) setTimeout(function () { ctl.abort(); }, timeoutMs);
    fetch(url, {signal: ctl ? ctl.signal : undefined, credentials: 'omit'})
      .then(function (r) { done.status = r.status; return r.text(); })
      .then(function (t) { done.text = t; done.finished = true; })
      .catch(function (e) { done.error = String(e); done.finished = true; });
  },
  // 0 while running; else 1 and the fields are written (text and error malloc'ed).
  lp_fetch_poll: function (id, statusPtr, textPtrPtr, errorPtrPtr) {
    var f = LP.fetches[id];
    if (!f || !f.finished) return 0;
    delete LP.fetches[id];
    function str(s) {
      if (s === undefined) return 0;
      var n = lengthBytesUTF8(s) + 1, p = _malloc(n); stringToUTF8(s, p, n); return p;
    }
    HEAP32[statusPtr >> 2] = f.status || 0;
    HEAP32[textPtrPtr >> 2] = str(f.text);
    HEAP32[errorPtrPtr >> 2] = str(f.error);
    return 1;
  },

  lp_open_url: function (urlPtr) {
    var w = window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
    return w === null ? 0 : 1;
  },
  lp_now_seconds: function () { return performance.now() / 1000; },

  // --- input: the canvas's pointer and the keyboard become the game's input queue ------------
  lp_input_attach: function () {
    function feed(kind, x, y) { Module['_longpo_feed_input'](kind, x, y); }
    var canvas = Module['canvas'];
    function at(e) {
      var r = canvas.getBoundingClientRect();
      var x = (e.clientX - r.left) * canvas.width / r.width;
      var y = (e.clientY - r.top) * canvas.height / r.height;
      return [x, canvas.height - y];  // the game's pointer has its origin bottom-left
    }
    function send(kind, e) { var p = at(e); feed(kind, p[0], p[1]); }
    canvas.addEventListener('pointerdown', function (e) {
      if (e.button === 2) { send(4, e); return; }
      if (e.button !== 0) return;
      canvas.setPointerCapture(e.pointerId);
      send(1, e); e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) { if (e.isPrimary) send(0, e); });
    canvas.addEventListener('pointerup', function (e) { if (e.button === 0) send(2, e); });
    canvas.addEventListener('pointercancel', function (e) { send(2, e); });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      if (e.repeat) return;
      if (e.key === 'Escape' || e.key === 'Backspace') { feed(3, 0, 0); e.preventDefault(); }
      else if (e.key === ' ') { feed(5, 0, 0); e.preventDefault(); }
      else if (e.key === 'p' || e.key === 'P') feed(6, 0, 0);
    });
  },
});
