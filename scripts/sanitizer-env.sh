# Sourced before running anything built with KEST_SANITIZE: every finding is fatal and reported
# with its stack; leaks are checked at exit (see tests/lsan.supp for the libraries left out).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/lsan.supp:print_suppressions=0
