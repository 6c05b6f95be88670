#!/usr/bin/env bash
# PAVOSCR on a French keyboard: letters by the letter the layout puts on the key, the digit row as the
# digits, the other keys by their position; the keys the original platform marks extended, or not, on
# the keypad; Alt combinations and F10 stay in the viewer. The layout changes while the viewer runs.
. "$(dirname "$0")/lib/common.sh"
e2e_start_xvfb
command -v setxkbmap >/dev/null || e2e_skip "no setxkbmap here"
setxkbmap -layout us || e2e_skip "no US keymap here"   # the test's own display only
VIEWER="$E2E_BUILD/viewer/pavoscr"
HOST="$E2E_BUILD/tests/viewer_host/pavoscr_test_host"
LOG="$E2E_TMP/keys.log"
cd "$E2E_TMP"
for i in $(seq 100); do echo "line $i"; done > long.txt

"$HOST" "$LOG" > "$E2E_TMP/host.out" & host=$!
E2E_PIDS+=("$host")
e2e_wait_until 10 grep -q listening "$E2E_TMP/host.out" || e2e_fail "the host did not start"
"$VIEWER" 'long.txt 0 0 300 200 "Clavier"' & viewer=$!
E2E_PIDS+=("$viewer")
win=$(e2e_wait_window '^Clavier$')

has_lines() { [ "$(wc -l < "$LOG" 2>/dev/null || echo 0)" -ge "$1" ]; }
wait_lines() { e2e_wait_until 5 has_lines "$1"; }

# On the US layout the Q key is Q; the server tells the viewer of the new layout before the next key.
xdotool key --window "$win" 24
wait_lines 2 || e2e_fail "no key message on the US layout"
expected="KEYDOWN 0x51 0x00100001"$'\n'"KEYUP 0x51 0xc0100001"$'\n'
setxkbmap -layout fr || e2e_skip "no French keymap here"

# Each key: its X keycode (what the key shows on this layout), then the code and the press's key data
# the host must receive.
keys=(
    24 0x41 0x00100001   # a, on the US Q key
    38 0x51 0x001e0001   # q
    47 0x4d 0x00270001   # m, right of L
    10 0x31 0x00020001   # &: the digit row gives 1 to 0
    11 0x32 0x00030001   # é
    12 0x33 0x00040001   # "
    13 0x34 0x00050001   # '
    14 0x35 0x00060001   # (
    15 0x36 0x00070001   # -
    16 0x37 0x00080001   # è
    17 0x38 0x00090001   # _
    18 0x39 0x000a0001   # ç
    19 0x30 0x000b0001   # à
    20 0xbd 0x000c0001   # ): the other keys by position
    21 0xbb 0x000d0001   # =
    34 0xdb 0x001a0001   # dead circumflex
    35 0xdd 0x001b0001   # $
    48 0xde 0x00280001   # ù
    49 0xc0 0x00290001   # ²
    51 0xdc 0x002b0001   # *
    58 0xdf 0x00320001   # , on the US M key
    59 0xbc 0x00330001   # ;
    60 0xbe 0x00340001   # :
    61 0xbf 0x00350001   # !
    94 0xe2 0x00560001   # <
    105 0x11 0x011d0001  # right Ctrl
    104 0x0d 0x011c0001  # keypad Enter
    106 0x6f 0x01350001  # keypad /
    87 0x23 0x004f0001   # keypad End, Num Lock off: not extended
    115 0x23 0x014f0001  # End
)
n=2
for ((i = 0; i < ${#keys[@]}; i += 3)); do
    xdotool key --window "$win" "${keys[i]}"
    release=$(printf '0x%08x' $((${keys[i + 2]} | 0xc0000000)))
    expected+="KEYDOWN ${keys[i + 1]} ${keys[i + 2]}"$'\n'"KEYUP ${keys[i + 1]} $release"$'\n'
    n=$((n + 2))
    wait_lines "$n" || e2e_fail "no key message for ${keys[i]}"
done

# System keys stay in the viewer. Of Alt+B only the key-ups after Alt is let go reach the host (xdotool
# lets Alt go first); F10 does not; B alone does.
xdotool key --window "$win" alt+56 76 56
expected+="KEYUP 0x12 0xc0380001"$'\n'"KEYUP 0x42 0xc0300001"$'\n'
expected+="KEYDOWN 0x42 0x00300001"$'\n'"KEYUP 0x42 0xc0300001"$'\n'
wait_lines $((n + 4)) || e2e_fail "no key message for b"
[ "$(cat "$LOG")"$'\n' = "$expected" ] || { diff <(echo -n "$expected") "$LOG" >&2; e2e_fail "the host received other messages"; }

timeout 10 "$VIEWER" close
e2e_wait_exit "$viewer" || e2e_fail "the viewer did not close"
wait "$viewer" || e2e_fail "exit code $?"
echo "pavoscr_keys_fr: ok"
