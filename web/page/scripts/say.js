// The page's two languages: every text is written in Chinese and in English where it is used, and
// say() picks the one in force. Chinese is the default, as in the Windows program.
(function (MG) {
  'use strict';
  let language = 'zh';

  MG.language = () => language;
  MG.setLanguage = (name) => {
    language = name === 'en' ? 'en' : 'zh';
    document.documentElement.lang = language === 'en' ? 'en' : 'zh-CN';
  };
  MG.say = (zh, en) => (language === 'en' ? en : zh);
})(window.MG = window.MG || {});
