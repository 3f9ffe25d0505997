# shellcheck shell=bash
# Sourced by the Wayland smoke test and the start-up measurement: a Wayland
# compositor with no screen, sway on wlroots' headless backend with the CPU
# renderer, and no XWayland, so that a program shown there can only be a
# native Wayland client. Sway refuses to run as root, so under root it runs
# as nobody.
#
#   start_headless_sway
#     starts it in a new runtime folder of its own and sets sway_pid,
#     SWAYSOCK (its IPC socket, which swaymsg reads) and sway_wayland_display
#     (the absolute path of its Wayland socket, for WAYLAND_DISPLAY); fails
#     with sway's log if it is not up within 10 s.
#   stop_headless_sway
#     ends it and removes its folder.

start_headless_sway() {
  sway_dir=$(mktemp -d)
  local as_user=()
  if [[ $EUID -eq 0 ]]; then
    chown nobody: "$sway_dir"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  printf '%s\n' 'xwayland disable' 'output HEADLESS-1 resolution 1024x768' >"$sway_dir/config"
  env -i PATH=/usr/bin:/bin HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$sway_dir/config" >"$sway_dir/sway.log" 2>&1 &
  sway_pid=$!
  sway_wayland_display=$sway_dir/wayland-1
  SWAYSOCK=
  local _
  for _ in $(seq 100); do
    SWAYSOCK=$(compgen -G "$sway_dir/sway-ipc.*.sock" || true)
    [[ -n $SWAYSOCK && -S $sway_wayland_display ]] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
  done
  export SWAYSOCK
  if [[ -z $SWAYSOCK || ! -S $sway_wayland_display ]]; then
    echo "the headless Wayland compositor did not start:" >&2
    cat "$sway_dir/sway.log" >&2
    return 1
  fi
}

stop_headless_sway() {
  if [[ -n ${sway_pid:-} ]]; then
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
    sway_pid=
  fi
  if [[ -n ${sway_dir:-} ]]; then
    rm -rf "$sway_dir"
    sway_dir=
  fi
}
