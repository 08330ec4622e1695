/* Preloaded into the game by the crash test: kills the process with SIGKILL at a chosen step of
 * a store write. Steps are the writes into a store's temporary file, the sync of that file, the
 * rename over the store and the sync of the folder. IRONHOLD_KILL_STEP=N kills at the Nth step
 * (odd N before the step runs, even N after it; a write is cut in half before the kill).
 * IRONHOLD_STEP_LOG=FILE appends one line per step instead (to count them). The count is kept
 * in the environment so it goes on across the game's own restart (exec). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static ssize_t (*real_write)(int, const void*, size_t);
static int (*real_fsync)(int);
static int (*real_rename)(const char*, const char*);
static int in_shim;

static void load(void) {
    if (!real_write) real_write = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (!real_fsync) real_fsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    if (!real_rename) real_rename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
}

static int is_temp_store_fd(int fd) {
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = 0;
    return strstr(target, ".json.tmp") != NULL;
}

static int is_dir_fd(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

/* Counts a step; returns 1 to kill before it, 2 to kill after it, 0 to let it be. */
static int step(void) {
    const char* done = getenv("IRONHOLD_STEP_DONE");
    long n = (done ? atol(done) : 0) + 1;
    char buf[32];
    snprintf(buf, sizeof buf, "%ld", n);
    in_shim = 1;
    setenv("IRONHOLD_STEP_DONE", buf, 1);
    const char* logPath = getenv("IRONHOLD_STEP_LOG");
    if (logPath && *logPath) {
        int fd = open(logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            real_write(fd, "s\n", 2);
            close(fd);
        }
    }
    in_shim = 0;
    const char* at = getenv("IRONHOLD_KILL_STEP");
    long k = at ? atol(at) : 0;
    if (k <= 0 || n != k) return 0;
    return (k % 2) ? 1 : 2;
}

static void die(void) { raise(SIGKILL); }

ssize_t write(int fd, const void* p, size_t len) {
    load();
    if (in_shim || fd <= 2 || !is_temp_store_fd(fd)) return real_write(fd, p, len);
    int k = step();
    if (k == 1) {
        real_write(fd, p, len / 2);
        die();
    }
    ssize_t r = real_write(fd, p, len);
    if (k == 2) die();
    return r;
}

int fsync(int fd) {
    load();
    if (!is_temp_store_fd(fd) && !is_dir_fd(fd)) return real_fsync(fd);
    int k = step();
    if (k == 1) die();
    int r = real_fsync(fd);
    if (k == 2) die();
    return r;
}

int rename(const char* from, const char* to) {
    load();
    if (!strstr(from, ".json.tmp")) return real_rename(from, to);
    int k = step();
    if (k == 1) die();
    int r = real_rename(from, to);
    if (k == 2) die();
    return r;
}
