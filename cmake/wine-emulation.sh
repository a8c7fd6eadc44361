#!/usr/bin/env bash
# Prepares 32-bit Wine under user-mode emulation, for machines whose kernel cannot run 32-bit
# programs (32-bit emulation switched off: a 32-bit ELF gets "Exec format error").
#   wine-emulation.sh setup DIR     (idempotent; about 75 s the first time, then nothing)
#
# Debian's own 32-bit Wine loader runs under qemu-i386 in user mode, so no 32-bit code reaches
# the CPU, and talks to the native 64-bit wineserver in a 64-bit (WoW64) prefix whose services
# are native 64-bit Wine (as 32-bit NeoBook runs on 64-bit Windows). Everything comes from
# Debian packages, extracted privately into DIR: nothing is installed for i386 on the system and
# no binfmt entry is made. What DIR holds afterwards:
#   DIR/root32/usr/lib/wine/wine     starts a 32-bit program (the i386 loader under qemu)
#   DIR/host/usr/lib/wine/wine64     the 64-bit loader, for wineboot and the prefix's services
# Needs, installed by scripts/install-prereqs.sh: mmdebstrap, wine and wine64, gcc.
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/wine-env.sh"

log() { echo "wine-emulation: $*" >&2; }

# The Debian mirrors apt uses here (deb822 or one-line sources), else Debian's own.
mirrors() {
    local uris
    uris=$({ grep -hsE '^URIs:' /etc/apt/sources.list.d/*.sources || true; } | awk '{for (i = 2; i <= NF; i++) print $i}'
        { grep -hsE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list || true; } | awk '{print $2}')
    MIRROR=$(grep -v -- -security <<<"$uris" | grep -m1 debian || true)
    MIRROR=${MIRROR:-http://deb.debian.org/debian}
    SECURITY=$(grep -m1 -- -security <<<"$uris" || true)
    SECURITY=${SECURITY:-http://deb.debian.org/debian-security}
}

# qemu-user-static, unpacked only. It must be 8.1 or later: 7.2 (bookworm's own) ignores
# MAP_FIXED_NOREPLACE, and Wine's address-space reservation then spins for minutes.
extract_qemu() {
    local suite=$CODENAME version
    [ "$CODENAME" = bookworm ] && suite=bookworm-backports
    log "extracting qemu-user-static from $suite"
    rm -rf "$QEMU"
    mmdebstrap -q --variant=extract --arch=amd64 --include="qemu-user-static/$suite" \
        "$CODENAME" "$QEMU" "deb $MIRROR $CODENAME main" "deb $MIRROR $suite main" >/dev/null
    # Only the i386 emulator is used: the others would take some 350 MB.
    find "$QEMU/usr/bin" -name 'qemu-*' ! -name qemu-i386 ! -name qemu-i386-static -delete
    version=$("$QEMU/usr/bin/qemu-i386-static" --version | sed -n 's/.*version \([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
    read -r major minor <<<"$version"
    if [ "$major" -lt 8 ] || { [ "$major" -eq 8 ] && [ "$minor" -lt 1 ]; }; then
        log "qemu-i386 $major.$minor is too old (8.1 or later is needed)"; exit 1
    fi
}

# wine32:i386 of exactly the installed wine64's version (the client and the wineserver must
# match), with the i386 libraries it loads, unpacked only.
extract_wine32() {
    local version
    version=$(dpkg-query -W -f='${Version}' wine64)
    log "extracting wine32:i386 $version"
    rm -rf "$ROOT"
    local libraries
    libraries=$(IFS=,; echo "${WINE32_I386_LIBRARIES[*]}")
    mmdebstrap -q --variant=extract --arch=i386 \
        --include="wine32=$version,libwine=$version,fontconfig-config,$libraries" \
        "$CODENAME" "$ROOT" "deb $MIRROR $CODENAME main" "deb $MIRROR $CODENAME-updates main" \
        "deb $SECURITY $CODENAME-security main" >/dev/null
    # What the packages' maintainer scripts would have done: the library cache, and libwine's
    # zlib DLL stamped as a Wine builtin (Wine refuses to load it otherwise).
    echo 'include /etc/ld.so.conf.d/*.conf' >"$ROOT/etc/ld.so.conf"
    ldconfig -r "$ROOT"
    local in=$ROOT/usr/i686-w64-mingw32/lib/zlib1.dll
    local out=$ROOT/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
    { head -c 64 "$in"; printf 'Wine builtin DLL'; head -c 16 /dev/zero; tail -c +97 "$in"; } >"$out"
    trapno_fix
    mv "$ROOT/usr/lib/wine/wine" "$ROOT/usr/lib/wine/wine.elf"
}

# qemu-user leaves trapno = -1 in the i386 signal context, and Wine's i386 signal handlers pick
# the exception from it, so every page fault would be reported as an illegal instruction. This
# shim, preloaded into the guest only (through the tree's own ld.so.preload), wraps the handlers
# Wine installs for SIGSEGV, SIGFPE and SIGILL and fills trapno from si_code first; an access
# violation is then reported as on Windows.
trapno_fix() {
    cat >"$DIR/trapno-fix.c" <<'EOF'
typedef void (*handler_fn)(int, void *, void *);
struct i386_sigaction { void *handler; unsigned int mask[32]; int flags; void *restorer; };
extern void *dlsym(void *, const char *);
static handler_fn wine_handler[65];
static int (*real_sigaction)(int, const struct i386_sigaction *, struct i386_sigaction *);
static void wrapper(int sig, void *info, void *uc)
{
    int *trapno = (int *)((char *)uc + 20) + 12, code = ((int *)info)[2];  /* uc_mcontext.gregs[REG_TRAPNO], si_code */
    if (*trapno == -1) {
        if (sig == 11) *trapno = (code == 1 || code == 2) ? 14 : 13;        /* page fault, else protection fault */
        else if (sig == 8) *trapno = code == 1 ? 0 : code == 2 ? 4 : 16;    /* divide, overflow, x87 */
        else if (sig == 4) *trapno = 6;                                     /* invalid opcode */
    }
    wine_handler[sig](sig, info, uc);
}
int sigaction(int sig, const struct i386_sigaction *act, struct i386_sigaction *old)
{
    handler_fn previous = (sig > 0 && sig < 65) ? wine_handler[sig] : 0;
    int r;
    if (!real_sigaction) real_sigaction = (int (*)(int, const struct i386_sigaction *, struct i386_sigaction *))dlsym((void *)-1l, "sigaction");
    if ((sig == 11 || sig == 8 || sig == 4) && act && (act->flags & 4) && (unsigned long)act->handler > 1) {  /* SA_SIGINFO */
        struct i386_sigaction copy = *act;
        wine_handler[sig] = (handler_fn)act->handler;
        copy.handler = (void *)wrapper;
        r = real_sigaction(sig, &copy, old);
    } else r = real_sigaction(sig, act, old);
    if (old && old->handler == (void *)wrapper) old->handler = (void *)previous;
    return r;
}
EOF
    gcc -m32 -O2 -fPIC -ffreestanding -fno-stack-protector -nostdlib -shared \
        -o "$ROOT/usr/lib/i386-linux-gnu/trapno-fix.so" "$DIR/trapno-fix.c"
    echo /usr/lib/i386-linux-gnu/trapno-fix.so >"$ROOT/etc/ld.so.preload"
}

# The loaders. Wine 8 starts every new 32-bit process through "<bin_dir>/wine" (WINELOADER is
# ignored), so in the i386 tree that name is a script that runs the real loader under qemu; and
# the 64-bit loader is a copy (bin_dir is where the executable really lies) in a folder whose
# "wine" is that same script, so that 64-bit Wine starts 32-bit programs the same way.
loaders() {
    cat >"$ROOT/usr/lib/wine/wine" <<EOF
#!/bin/sh
export WINELOADERNOEXEC=1
exec "$QEMU/usr/bin/qemu-i386-static" -B 0 -L "$ROOT" -0 "\$0" "$ROOT/usr/lib/wine/wine.elf" "\$@"
EOF
    printf '#!/bin/sh\nexec "%s/usr/lib/wine/wine64" "$@"\n' "$HOST" >"$ROOT/usr/lib/wine/wine64"
    chmod +x "$ROOT/usr/lib/wine/wine" "$ROOT/usr/lib/wine/wine64"
    mkdir -p "$HOST/usr/lib/wine" "$HOST/usr/lib/x86_64-linux-gnu" "$HOST/usr/share"
    cp /usr/lib/wine/wine64 "$HOST/usr/lib/wine/wine64"
    ln -sfn /usr/lib/x86_64-linux-gnu/wine "$HOST/usr/lib/x86_64-linux-gnu/wine"
    ln -sfn /usr/share/wine "$HOST/usr/share/wine"
    ln -sfn "$ROOT/usr/lib/wine/wine" "$HOST/usr/lib/wine/wine"
    ln -sfn /usr/lib/wine/wineserver64 "$HOST/usr/lib/wine/wineserver"
}

setup() {
    mkdir -p "$1"
    DIR=$(cd "$1" && pwd) ROOT=$DIR/root32 QEMU=$DIR/qemu HOST=$DIR/host
    [ -f "$DIR/.ready" ] && return 0
    exec 9>"$DIR/.lock"
    flock 9
    [ -f "$DIR/.ready" ] && return 0
    CODENAME=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirrors
    [ -x "$QEMU/usr/bin/qemu-i386-static" ] || extract_qemu
    [ -f "$ROOT/usr/lib/wine/wine.elf" ] || extract_wine32
    loaders
    touch "$DIR/.ready"
}

case "${1:-}" in
setup) [ -n "${2:-}" ] || { echo "usage: $0 setup DIR" >&2; exit 2; }; setup "$2" ;;
*) echo "usage: $0 setup DIR" >&2; exit 2 ;;
esac
