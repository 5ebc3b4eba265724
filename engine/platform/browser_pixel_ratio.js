// The drawing buffer's pixels per CSS pixel, which SDL asks for at every resize: the device's
// pixel ratio, at most 2. A phone's ratio of 3 would make 9 pixels of each CSS pixel
// for a software rasteriser or a phone's GPU to fill; at 2 there are 4, and at arm's length the
// picture looks the same. Replaces emscripten's own, which returns the device's ratio.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function() {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio > 0) ? devicePixelRatio : 1;
    return Math.min(ratio, 2);
  },
});
