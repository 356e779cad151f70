/* Decodes MP3 files with the web build's libmpg123, as the page's SDL2_mixer does, and prints each one's
 * length in samples and where its sound starts: a seamless loop has exactly the samples the LAME header
 * says, from the first one. Built and run under node by web-test.mjs. */
#include <mpg123.h>
#include <stdio.h>

int main(int argc, char** argv) {
    mpg123_init();
    for (int i = 1; i < argc; ++i) {
        mpg123_handle* h = mpg123_new(NULL, NULL);
        long rate = 0, total = 0, first = -1;
        int channels = 1, encoding = 0, err;
        if (!h || mpg123_open(h, argv[i]) != MPG123_OK || mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK) {
            printf("%s\t-1\t-1\n", argv[i]);
            continue;
        }
        short buf[8192];
        size_t done = 0;
        do {
            err = mpg123_read(h, (unsigned char*)buf, sizeof buf, &done);
            for (size_t k = 0; k < done / sizeof(short); ++k)
                if (first < 0 && (buf[k] > 64 || buf[k] < -64)) first = total + (long)(k / channels);
            total += (long)(done / sizeof(short) / channels);
        } while (err == MPG123_OK || err == MPG123_NEW_FORMAT);
        printf("%s\t%ld\t%ld\n", argv[i], total, first);
        mpg123_delete(h);
    }
    return 0;
}
