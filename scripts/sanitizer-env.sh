# Sourced before running anything built with KEST_SANITIZE: every finding is fatal and reported
# with its stack; leaks are checked at exit (see tests/lsan.supp for the libraries left out).
# intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 misreads glibc 2.36's table of dynamic
# thread-local blocks once enough loaded libraries use them, and its exit-time leak check then
# scans a made-up range and crashes ("Tracer caught signal 11" after "DTLS <n> at 0x57f8-...").
# Static thread-local storage and the heap are still scanned.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_init_order=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/lsan.supp:print_suppressions=0
