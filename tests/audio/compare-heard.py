#!/usr/bin/env python3
"""Checks that a device capture holds a reference WAV's samples exactly, in order.

usage: compare-heard.py REFERENCE.wav CAPTURE.raw [--allow-gaps]
The capture (raw s16le mono) may start and end with silence (device latency) and may hold one
run of silence inside (a pause); with --allow-gaps every run of silence is ignored, for devices
that are not paced and play silence whenever nothing is queued.
"""
import array
import sys
import wave


def samples_of_wav(path):
    with wave.open(path) as w:
        return array.array("h", w.readframes(w.getnframes()))


def first_sound(a, start=0):
    for i in range(start, len(a)):
        if a[i]:
            return i
    return None


def main():
    reference = samples_of_wav(sys.argv[1])
    capture = array.array("h", open(sys.argv[2], "rb").read())
    if "--allow-gaps" in sys.argv:
        ref, cap = [x for x in reference if x], [x for x in capture if x]
        if ref != cap:
            sys.exit(f"sound differs: {len(ref)} non-silent samples expected, {len(cap)} heard")
        print(f"ok: {len(ref)} non-silent samples heard in order")
        return
    r0, c0 = first_sound(reference), first_sound(capture)
    if r0 is None:
        sys.exit("the reference is silent")
    if c0 is None:
        sys.exit("nothing was heard")
    ref, cap = reference[r0:], capture[c0:]
    d = next((i for i in range(len(ref)) if i >= len(cap) or cap[i] != ref[i]), None)
    inserted = 0
    if d is not None:
        # One pause: silence inserted at d, then the rest of the piece exactly.
        next_ref, next_cap = first_sound(ref, d), first_sound(cap, d)
        if next_ref is None or next_cap is None or next_cap < next_ref:
            sys.exit(f"sound differs from sample {d} on")
        inserted = next_cap - next_ref
        rest = cap[d + inserted : d + inserted + len(ref) - d]
        if any(cap[d : d + inserted]) or rest != ref[d:]:
            sys.exit(f"sound differs from sample {d} on")
    print(f"ok: {len(ref)} samples heard exactly, {inserted} samples of pause inserted")


main()
