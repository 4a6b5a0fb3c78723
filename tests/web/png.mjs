// SPDX-License-Identifier: MIT
// Enough of PNG to read a browser's screenshot: 8-bit RGB or RGBA, not interlaced.
import { inflateSync } from 'node:zlib';

export const PNG = {
  decode(buffer) {
    let pos = 8;
    let width = 0, height = 0, channels = 0;
    const idat = [];
    while (pos < buffer.length) {
      const length = buffer.readUInt32BE(pos);
      const type = buffer.toString('latin1', pos + 4, pos + 8);
      const body = buffer.subarray(pos + 8, pos + 8 + length);
      if (type === 'IHDR') {
        width = body.readUInt32BE(0);
        height = body.readUInt32BE(4);
        const depth = body[8], colour = body[9], interlace = body[12];
        if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6))
          throw new Error(`unsupported PNG: depth ${depth}, colour ${colour}`);
        channels = colour === 6 ? 4 : 3;
      } else if (type === 'IDAT') {
        idat.push(body);
      }
      pos += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(idat));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y++) {
      const filter = raw[y * (stride + 1)];
      const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
      for (let x = 0; x < stride; x++) {
        const a = x >= channels ? pixels[y * stride + x - channels] : 0;
        const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
        const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
        let v = line[x];
        if (filter === 1) v += a;
        else if (filter === 2) v += b;
        else if (filter === 3) v += (a + b) >> 1;
        else if (filter === 4) {
          const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
          v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        pixels[y * stride + x] = v & 255;
      }
    }
    // Always RGBA.
    const data = Buffer.alloc(width * height * 4, 255);
    for (let i = 0, j = 0; i < pixels.length; i += channels, j += 4)
      pixels.copy(data, j, i, i + channels);
    return { width, height, data };
  },
};
