#!/usr/bin/env bash
# Builds and tests the project on a fresh minimal Debian system of a release, without a second
# machine: debootstrap makes the system in a folder, the project is cloned into it at the commit
# checked out here, and ./run-tests and ./package run there as a new user's would; the package is
# then installed with apt on a second, bare system of the same release. Run it as root (debootstrap,
# chroot and mounts need it); it takes one to two hours on two cores and 8 GB of disk per release.
#
#   tools/release-check.sh trixie [FOLDER]      # Debian 13; bookworm for Debian 12
#
# The systems stay in FOLDER (/var/tmp/ovs-chroots by default) as <release> and <release>-bare, with
# the logs, for a look afterwards; the next run makes them anew. OVS_MIRROR names another archive.
set -euo pipefail

release=${1:?"usage: tools/release-check.sh RELEASE [FOLDER] (RELEASE: bookworm, trixie...)"}
folder=$(realpath -m "${2:-/var/tmp/ovs-chroots}")
mirror=${OVS_MIRROR:-http://deb.debian.org/debian}
project=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$project" rev-parse HEAD)
system=$folder/$release
bare=$folder/$release-bare
logs=$folder/$release-logs

if [ "$(id -u)" -ne 0 ]; then
    echo "tools/release-check.sh fait des systèmes avec debootstrap et chroot : lancez-le en root." >&2
    exit 1
fi
if ! command -v debootstrap >/dev/null || ! command -v unshare >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap util-linux
fi

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
    done
    mounted=()
}
trap unmount_all EXIT

# mount_system <root>: what programs inside expect of a running system.
mount_system() {
    local root=$1
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
    mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# inside <root> <command>: runs a shell command in the system, with a clean environment of root's.
inside() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$*"
}

# The same command with no network: the display servers of the tests (Xvfb, Weston) then have the
# abstract sockets of their own, and never meet those of the machine's own displays.
inside_offline() {
    local root=$1
    shift
    unshare --net chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "ip link set lo up 2>/dev/null; $*"
}

# timed <log> <label> <function and arguments...>: runs it, its output into the log, and notes how long it took.
timed() {
    local log=$1 label=$2
    shift 2
    local start=$SECONDS status=0
    echo "== $label"
    "$@" >"$log" 2>&1 || status=$?
    local took=$((SECONDS - start))
    printf '%-40s %3d min %02d s  %s\n' "$label" $((took / 60)) $((took % 60)) \
        "$([ $status -eq 0 ] && echo ok || echo "FAILED ($status), see $log")" | tee -a "$logs/summary.txt"
    return $status
}

unmount_stale() {
    local root
    for root in "$system" "$bare"; do
        for point in proc sys dev; do
            mountpoint -q "$root/$point" 2>/dev/null && umount -R "$root/$point"
        done
    done
    return 0
}

unmount_stale
rm -rf "$system" "$bare" "$logs"
mkdir -p "$folder" "$logs"
echo "Release $release, commit $commit" | tee "$logs/summary.txt"

timed "$logs/debootstrap.log" "debootstrap $release" \
    nice debootstrap --variant=minbase "$release" "$bare" "$mirror"
cp -a "$bare" "$system"

mount_system "$system"
timed "$logs/git.log" "git and a clone of the project" inside "$system" \
    "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends git ca-certificates"
git clone -q --no-hardlinks "$project" "$system/root/ovs"
git -C "$system/root/ovs" checkout -q --detach "$commit"

status=0
timed "$logs/setup.log" "packages (./play's set-up)" inside "$system" \
    "cd /root/ovs && source tools/setup.sh && ovs_install_packages" || status=1
timed "$logs/run-tests.log" "./run-tests, first run" inside_offline "$system" "cd /root/ovs && nice ./run-tests" ||
    status=1
inside "$system" "cd /root && du -sh ovs/build ovs/build-sanitize .cache/ccache" | tee -a "$logs/summary.txt" || true
# The package names its builder: the one of this machine's clone.
builder=$(printf 'DEBFULLNAME=%q DEBEMAIL=%q' "${DEBFULLNAME:-$(git -C "$project" config user.name || true)}" \
    "${DEBEMAIL:-$(git -C "$project" config user.email || true)}")
timed "$logs/package.log" "./package" inside "$system" "cd /root/ovs && $builder nice ./package" || status=1

mount_system "$bare"
debs=("$system"/root/ovs/build-package/*.deb)
if [ -f "${debs[0]}" ]; then
    mkdir -p "$bare/root/debs"
    cp "${debs[@]}" "$bare/root/debs/"
    timed "$logs/install.log" "apt install of the package, bare system" inside "$bare" \
        "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./root/debs/*.deb &&
         /usr/games/ovs --version && test -f /usr/share/applications/fr.orbalune.ovs.desktop" || status=1
else
    echo "no package was built" | tee -a "$logs/summary.txt"
    status=1
fi
unmount_all
echo "Logs in $logs"
exit $status
